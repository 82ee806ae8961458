/*
 * Turns SVG art, looked up by name, into SDL textures at the pixel sizes asked for, and keeps them
 * for reuse. A request reads the SVG text the first time its name is seen, then returns the
 * texture already made at that size or rasterises a new one. While work is rationed, large art is
 * built strip by strip over several requests, and the placeholder stands in until the last strip
 * is done. Making a new texture can evict the least recently used one, so a returned pointer may
 * dangle after a later request.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>
#include <sstream>

#include "engine/Assets.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Rounds up to a multiple of 4, at least 4: 5 gives (5 + 3) / 4 * 4 = 8, 8 stays 8, and 0 gives 4.
int RoundUp4(int v) { return std::max(4, (v + 3) / 4 * 4); }

// Art names come from content files: only plain names, so a name can never reach outside art/.
bool IsArtName(std::string_view name) {
  // Needed because all_of is true for an empty range.
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
  });
}

// Marks a texture as opaque through its user data: the texture carries the fact wherever it is drawn.
char opaqueMark;

// The layout with alpha that matches a target's: copies between equal layouts take SDL's fast path.
uint32_t TextureFormatFor(uint32_t target) {
  // SDL's RGB888 and BGR888 are 32-bit layouts with an unused byte where the ARGB or ABGR twin has
  // alpha, so they pair up. 0 means no preference, and InTextureFormat then leaves surfaces as
  // they were loaded.
  switch (target) {
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
    default: return 0;
  }
}

// A false answer only costs blending, while a wrong true would draw transparent pixels solid, so
// surfaces it cannot read directly as 32-bit pixels count as not opaque.
bool AllOpaque(const SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and may exceed the row's width, so rows are stepped in bytes before
    // the cast.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}

// Rationed, art larger than this many pixels is rasterised in strips of about as many pixels:
// a few milliseconds of a phone's work each, where a whole background takes a few hundred.
constexpr int kStripPixels = 30'000;

// The value of attribute `name` in an element's start tag, and where it stands (the space
// before it to the closing quote); npos when it has none.
std::string_view Attribute(std::string_view tag, std::string_view name, size_t& from, size_t& to) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const size_t eq = at + name.size();
    // Accepts the name only as a whole attribute: whitespace before it, then an equals sign and a
    // quote. Searching for "width" thus skips "stroke-width". The at == 0 test comes first because
    // tag[at - 1] would otherwise read before the start.
    if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t') || eq + 1 >= tag.size() ||
        tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
      continue;
    const size_t close = tag.find(tag[eq + 1], eq + 2);
    if (close == std::string_view::npos) break;
    from = at - 1;
    to = close + 1;
    return tag.substr(eq + 2, close - eq - 2);
  }
  from = to = std::string_view::npos;
  return {};
}

// The SVG text drawing only rows [top, bottom) of the picture at w×h pixels, at exactly
// w×(bottom−top) pixels: the root's viewBox cut to those rows and stretched to that size, as the
// whole picture would be. Empty when the root gives no size to cut.
std::string StripOf(std::string_view svg, int w, int h, int top, int bottom) {
  // The tag text stops just before its '>', so the final append, which starts at that '>', closes
  // the rebuilt tag. For a viewBox of "0 0 16 16" at h = 400, rows 100 to 200 have perRow = 0.04
  // and give viewBox "0 4 16 4" with height 100.
  const size_t open = svg.find("<svg");
  const size_t end = open == std::string_view::npos ? open : svg.find('>', open);
  if (end == std::string_view::npos) return {};
  std::string tag(svg.substr(open, end - open));
  float box[4] = {0, 0, 0, 0};
  size_t from = 0, to = 0;
  const std::string_view view = Attribute(tag, "viewBox", from, to);
  if (!view.empty()) {
    const std::string numbers(view);
    char* at = const_cast<char*>(numbers.c_str());
    // strtof returns 0 and does not advance when no number is left, so a short viewBox ends in
    // zeros and is turned down by the size check below.
    for (float& v : box) {
      v = std::strtof(at, &at);
      while (*at == ',' || *at == ' ') ++at;
    }
  } else {
    // Without a viewBox the picture starts at 0,0 and spans its width and height; strtof stops at
    // a unit, so "16px" reads as 16.
    box[2] = std::strtof(std::string(Attribute(tag, "width", from, to)).c_str(), nullptr);
    box[3] = std::strtof(std::string(Attribute(tag, "height", from, to)).c_str(), nullptr);
  }
  // Written as a negated test so that NaN is turned down too.
  if (!(box[2] > 0) || !(box[3] > 0)) return {};
  // The old attributes must go before the new ones are added, since an XML element may not repeat
  // one. Each erase shifts the text, so positions are looked up afresh for each name.
  for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    Attribute(tag, name, from, to);
    if (from != std::string::npos) tag.erase(from, to - from);
  }
  const float perRow = box[3] / static_cast<float>(h);
  char sized[200];
  std::snprintf(sized, sizeof sized, R"( width="%d" height="%d" viewBox="%.6g %.6g %.6g %.6g" preserveAspectRatio="none")",
                w, bottom - top, box[0], box[1] + perRow * static_cast<float>(top), box[2],
                perRow * static_cast<float>(bottom - top));
  std::string out;
  out.reserve(svg.size() + sizeof sized);
  out.append(svg.substr(0, open)).append(tag).append(sized).append(svg.substr(end));
  return out;
}

}  // namespace

// Colour, alpha and blend mode stay on the texture until changed, and requests of the same size
// share one texture, so set them before each draw that needs different values. Opaque art at full
// alpha skips blending, with the same pixels as result.
void SpriteCache::Tint(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, a == 255 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool SpriteCache::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &opaqueMark; }

// The renderer's limits can only lower the maximum size; a reported 0 means no known limit and is
// ignored.
SpriteCache::SpriteCache(SDL_Renderer* renderer, uint32_t targetFormat)
    : renderer_(renderer), textureFormat_(TextureFormatFor(targetFormat)) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxWidth_ = std::min(maxWidth_, info.max_texture_width);
    if (info.max_texture_height > 0) maxHeight_ = std::min(maxHeight_, info.max_texture_height);
  }
}

// Must run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures as well. Strips holds textures whose pictures were never finished.
SpriteCache::~SpriteCache() {
  for (auto& [name, art] : art_) {
    for (auto& s : art.sizes) SDL_DestroyTexture(s.texture);
    for (auto& s : art.strips) SDL_DestroyTexture(s.texture);
  }
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

SpriteCache::Art& SpriteCache::Load(std::string_view name) {
  if (auto it = art_.find(name); it != art_.end()) return it->second;
  // The entry is stored before any check, so a bad name or unreadable file is remembered as
  // missing, and logged once rather than on each request.
  Art& art = art_.emplace(std::string(name), Art{}).first->second;
  if (!IsArtName(name)) {
    art.missing = true;
    platform::Log::Line("art: '" + std::string(name) + "' is not a valid art name; drawing a placeholder");
    return art;
  }
  const auto path = AssetPath("art/" + std::string(name) + ".svg");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  art.svg = text.str();
  if (!in || art.svg.empty()) {
    art.missing = true;
    platform::Log::Line("art: cannot read " + path.string() + "; drawing a placeholder");
  }
  return art;
}

SDL_Texture* SpriteCache::Rasterise(const Art& art, int w, int h) const {
  SDL_RWops* rw = SDL_RWFromConstMem(art.svg.data(), static_cast<int>(art.svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = InTextureFormat(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  // The rasteriser keeps the art's proportions; art drawn stretched is stretched here, once.
  if (surface && (surface->w != w || surface->h != h)) {
    // The stretch needs both surfaces in the same format. Square art asked for at 64×32 arrives as
    // 32×32 and is widened here.
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) != 0) {
      SDL_FreeSurface(sized);
      sized = nullptr;
    }
    SDL_FreeSurface(surface);
    surface = sized;
  }
  if (!surface) return nullptr;
  // Checked now because the pixels of a static texture cannot be read back later.
  const bool opaque = AllOpaque(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) Finish(texture, opaque);
  return texture;
}

// Runs a tiny picture with gradients, paths and basic shapes through the full route from parsing
// to texture, and reports whether that worked. It touches neither the cached art nor the ration.
bool SpriteCache::WarmUp() {
  Art art;
  art.svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16"><defs>)svg"
      R"svg(<linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff"/>)svg"
      R"svg(<stop offset="1" stop-color="#036" stop-opacity="0.5"/></linearGradient>)svg"
      R"svg(<radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ff0"/>)svg"
      R"svg(<stop offset="1" stop-color="#f80"/></radialGradient></defs><g opacity="0.9">)svg"
      R"svg(<rect x="1" y="1" width="14" height="6" rx="2" fill="url(#l)"/>)svg"
      R"svg(<path d="M2 12 C2 8 14 8 14 12 S2 16 2 12 Z" fill="#6a4" stroke="#333" stroke-width="1.5"/>)svg"
      R"svg(<polygon points="8,2 10,6 6,6" fill="#c33"/><circle cx="4" cy="4" r="2" fill="url(#r)"/>)svg"
      R"svg(<ellipse cx="12" cy="4" rx="2" ry="1" fill="#fff"/><line x1="1" y1="15" x2="15" y2="15")svg"
      R"svg( stroke="#000" stroke-linecap="round"/></g></svg>)svg";
  SDL_Texture* texture = Rasterise(art, 16, 16);
  if (texture) SDL_DestroyTexture(texture);
  return texture != nullptr;
}

// Has three outcomes: the finished texture; nullptr with putOff set, where the rows done so far
// are kept for the next call at this size; or nullptr with putOff unset, where the progress is
// dropped and the caller rasterises the picture whole.
SDL_Texture* SpriteCache::RasteriseInStrips(Art& art, int w, int h, bool& putOff) {
  auto it = std::find_if(art.strips.begin(), art.strips.end(), [w, h](const Strips& s) { return s.w == w && s.h == h; });
  if (it == art.strips.end()) {
    const uint32_t format = textureFormat_ ? textureFormat_ : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    it = art.strips.insert(art.strips.end(), Strips{w, h, 0, texture, true});
  }
  Strips& s = *it;
  // At w = 1280 this is 30000 / 1280 = 23 rows, so 720 rows take 32 strips. The minimum of 1 keeps
  // the loop advancing when w exceeds kStripPixels.
  const int perStrip = std::max(1, kStripPixels / w);
  while (s.rows < h) {
    if (!ration_.Take()) {
      putOff = true;
      return nullptr;
    }
    const int bottom = std::min(h, s.rows + perStrip);
    const std::string text = StripOf(art.svg, w, h, s.rows, bottom);
    SDL_RWops* rw = text.empty() ? nullptr : SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* strip = rw ? IMG_LoadSizedSVG_RW(rw, w, bottom - s.rows) : nullptr;
    if (rw) SDL_RWclose(rw);
    strip = InTextureFormat(strip);
    const SDL_Rect rows{0, s.rows, w, bottom - s.rows};
    // The size is checked before the upload because SDL_UpdateTexture reads w × rows pixels from
    // the strip and would run past the end of a smaller one.
    if (!strip || strip->w < w || strip->h < rows.h || SDL_UpdateTexture(s.texture, &rows, strip->pixels, strip->pitch) != 0) {
      // Made whole instead, which reports what is wrong with the art.
      if (strip) SDL_FreeSurface(strip);
      SDL_DestroyTexture(s.texture);
      art.strips.erase(it);
      return nullptr;
    }
    // One strip with any transparency makes the whole picture count as not opaque.
    s.opaque = s.opaque && AllOpaque(strip);
    SDL_FreeSurface(strip);
    s.rows = bottom;
  }
  // Copied out because erasing the entry below leaves s dangling; ownership passes to the caller.
  SDL_Texture* texture = s.texture;
  Finish(texture, s.opaque);
  art.strips.erase(it);
  return texture;
}

// Takes ownership of the surface: the result replaces it, and the input is freed even when the
// conversion fails and nullptr comes back. A null input passes through.
SDL_Surface* SpriteCache::InTextureFormat(SDL_Surface* surface) const {
  if (surface && textureFormat_ && surface->format->format != textureFormat_) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, textureFormat_, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  return surface;
}

void SpriteCache::Finish(SDL_Texture* texture, bool opaque) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (opaque) SDL_SetTextureUserData(texture, &opaqueMark);
}

// Built on first use and then shared. If it cannot be made this returns nullptr, and so do the
// requests that fall back on it; the next call tries again.
SDL_Texture* SpriteCache::Placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int kSide = 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // Halving the coordinates makes squares of 2×2 pixels: x = 0 and 1 in the top row are magenta,
    // 2 and 3 black.
    for (int x = 0; x < kSide; ++x) row[x] = ((x / 2 + y / 2) % 2) ? black : magenta;
  }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  return placeholder_;
}

// Rounding lets sizes that differ by a few pixels share a texture: 37 to 40 all use the one made
// at 40. The texture may therefore be slightly larger than asked for.
SDL_Texture* SpriteCache::Get(std::string_view name, int w, int h) { return GetExact(name, RoundUp4(w), RoundUp4(h)); }

SDL_Texture* SpriteCache::GetExact(std::string_view name, int w, int h) {
  Art& art = Load(name);
  if (art.missing) return Placeholder();
  // Past the largest texture the GPU takes, the art is drawn scaled up instead.
  w = std::clamp(w, 1, maxWidth_);
  // Clamping comes before the lookup, so the size searched for is the one stored. It also lifts a
  // zero or negative size to 1.
  h = std::clamp(h, 1, maxHeight_);
  // Ticks once per request, so no two textures share a lastUsed value and the eviction order is
  // clear.
  ++clock_;
  for (auto& s : art.sizes)
    if (s.w == w && s.h == h) {
      s.lastUsed = clock_;
      return s.texture;
    }

  SDL_Texture* texture = nullptr;
  // Art of 200×150 is exactly 30000 pixels and is made whole; 200×151 goes in strips.
  if (ration_.active() && w * h > kStripPixels) {
    // A strip a piece: the picture is done once its last strip is.
    bool putOff = false;
    texture = RasteriseInStrips(art, w, h, putOff);
    if (putOff) return Placeholder();
    if (!texture) texture = Rasterise(art, w, h);
  } else {
    if (!ration_.Take()) return Placeholder();
    texture = Rasterise(art, w, h);
  }
  if (!texture) {
    // A file that does not parse will not parse at another size either.
    art.missing = true;
    // The text is no longer needed, since a missing entry returns the placeholder before anything
    // reads it.
    art.svg.clear();
    platform::Log::Line("art: cannot rasterise '" + std::string(name) + "' (" + SDL_GetError() +
                        "); drawing a placeholder");
    return Placeholder();
  }
  ++rasterised_;
  // Evicting before the insert keeps the count within kMaxTextures. It may remove a size of this
  // same art, but the art reference holds because entries of art_ are not erased.
  if (textureCount_ >= kMaxTextures) EvictLeastRecentlyUsed();
  art.sizes.push_back({w, h, texture, clock_});
  ++textureCount_;
  return texture;
}

// Scans the finished textures for the smallest lastUsed. The art's SVG text stays loaded, so an
// evicted size can be made again without reading the file; strips in progress are neither counted
// nor evicted.
void SpriteCache::EvictLeastRecentlyUsed() {
  Art* oldestArt = nullptr;
  size_t oldestIndex = 0;
  uint64_t oldest = UINT64_MAX;
  for (auto& [name, art] : art_)
    for (size_t i = 0; i < art.sizes.size(); ++i)
      if (art.sizes[i].lastUsed < oldest) {
        oldest = art.sizes[i].lastUsed;
        oldestArt = &art;
        oldestIndex = i;
      }
  if (!oldestArt) return;
  SDL_DestroyTexture(oldestArt->sizes[oldestIndex].texture);
  oldestArt->sizes.erase(oldestArt->sizes.begin() + static_cast<std::ptrdiff_t>(oldestIndex));
  --textureCount_;
}

}  // namespace engine
