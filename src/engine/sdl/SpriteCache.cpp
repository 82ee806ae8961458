#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <sstream>

#include "engine/Assets.h"
#include "platform/Log.h"

namespace engine {

namespace {

int RoundUp4(int v) { return std::max(4, (v + 3) / 4 * 4); }

// Art names come from content files: only plain names, so a name can never reach outside art/.
bool IsArtName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
  });
}

// Marks a texture as opaque through its user data: the texture carries the fact wherever it is drawn.
char opaqueMark;

// The layout with alpha that matches a target's: copies between equal layouts take SDL's fast path.
uint32_t TextureFormatFor(uint32_t target) {
  switch (target) {
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888: return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
    default: return 0;
  }
}

bool AllOpaque(const SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
  const Uint32 amask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}

}  // namespace

void SpriteCache::Tint(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, a == 255 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

bool SpriteCache::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &opaqueMark; }

SpriteCache::SpriteCache(SDL_Renderer* renderer, uint32_t targetFormat)
    : renderer_(renderer), textureFormat_(TextureFormatFor(targetFormat)) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxWidth_ = std::min(maxWidth_, info.max_texture_width);
    if (info.max_texture_height > 0) maxHeight_ = std::min(maxHeight_, info.max_texture_height);
  }
}

SpriteCache::~SpriteCache() {
  for (auto& [name, art] : art_)
    for (auto& s : art.sizes) SDL_DestroyTexture(s.texture);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

SpriteCache::Art& SpriteCache::Load(std::string_view name) {
  if (auto it = art_.find(name); it != art_.end()) return it->second;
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
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (surface && textureFormat_ && surface->format->format != textureFormat_) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, textureFormat_, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  // The rasteriser keeps the art's proportions; art drawn stretched is stretched here, once.
  if (surface && (surface->w != w || surface->h != h)) {
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (sized && SDL_SoftStretchLinear(surface, nullptr, sized, nullptr) != 0) {
      SDL_FreeSurface(sized);
      sized = nullptr;
    }
    SDL_FreeSurface(surface);
    surface = sized;
  }
  if (!surface) return nullptr;
  const bool opaque = AllOpaque(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (opaque) SDL_SetTextureUserData(texture, &opaqueMark);
  }
  return texture;
}

SDL_Texture* SpriteCache::Placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int kSide = 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSide; ++x) row[x] = ((x / 2 + y / 2) % 2) ? black : magenta;
  }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  return placeholder_;
}

SDL_Texture* SpriteCache::Get(std::string_view name, int w, int h) { return GetExact(name, RoundUp4(w), RoundUp4(h)); }

SDL_Texture* SpriteCache::GetExact(std::string_view name, int w, int h) {
  Art& art = Load(name);
  if (art.missing) return Placeholder();
  // Past the largest texture the GPU takes, the art is drawn scaled up instead.
  w = std::clamp(w, 1, maxWidth_);
  h = std::clamp(h, 1, maxHeight_);
  ++clock_;
  for (auto& s : art.sizes)
    if (s.w == w && s.h == h) {
      s.lastUsed = clock_;
      return s.texture;
    }

  // (One piece of art is always made, so that every slice moves the start on.)
  if (rationDeadlineMs_ != 0 && madeInRation_ > 0 && SDL_GetTicks64() >= rationDeadlineMs_) {
    putOff_ = true;
    return Placeholder();
  }
  if (rationDeadlineMs_ != 0) ++madeInRation_;
  SDL_Texture* texture = Rasterise(art, w, h);
  if (!texture) {
    // A file that does not parse will not parse at another size either.
    art.missing = true;
    art.svg.clear();
    platform::Log::Line("art: cannot rasterise '" + std::string(name) + "' (" + SDL_GetError() +
                        "); drawing a placeholder");
    return Placeholder();
  }
  ++rasterised_;
  if (textureCount_ >= kMaxTextures) EvictLeastRecentlyUsed();
  art.sizes.push_back({w, h, texture, clock_});
  ++textureCount_;
  return texture;
}

void SpriteCache::RationUntil(uint64_t deadlineMs) {
  rationDeadlineMs_ = std::max<uint64_t>(deadlineMs, 1);
  madeInRation_ = 0;
  putOff_ = false;
}

bool SpriteCache::StopRationing() {
  rationDeadlineMs_ = 0;
  return std::exchange(putOff_, false);
}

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
