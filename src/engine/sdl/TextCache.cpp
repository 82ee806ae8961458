/*
 * Draws a string with SDL_ttf into a texture the first time a style asks for it, then answers
 * later requests from a list kept in order of last use. Get builds a key, looks it up in a hash
 * index over that list, and on a miss calls Render and drops entries from the back. The index
 * holds iterators into the list and views of its strings, so both must change together. The
 * pointer Get returns lies inside a list entry and ends with it.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/sdl/FontFaces.h"
#include "engine/sdl/WorkRation.h"
#include "engine/ui/LabelFit.h"
#include "platform/Log.h"

namespace engine {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

uint32_t PackRgb(Color c) { return uint32_t{Channel(c.r)} << 16 | uint32_t{Channel(c.g)} << 8 | Channel(c.b); }

uint32_t PackRgba(Color c) { return PackRgb(c) << 8 | Channel(c.a); }

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, SDL_Color color) {
  // Wrapping only at the text's own line breaks (width 0).
  if (text.find('\n') != std::string::npos) return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0);
  return TTF_RenderUTF8_Blended(font, text.c_str(), color);
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

// The text is hashed by content, not address, so a probe viewing the caller's string finds the key
// that views the entry's own copy.
size_t TextCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>()(k.font));
  mix(static_cast<size_t>(k.fontRevision));
  mix(static_cast<size_t>(k.pixelSize));
  mix(k.rgb);
  mix(k.outline);
  mix(k.outlineRgba);
  mix(static_cast<size_t>(k.align));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontFaces& faces, WorkRation* ration)
    : renderer_(renderer), faces_(faces), ration_(ration) {
  // One more than the capacity, because Get inserts the new entry before it evicts the oldest.
  index_.reserve(kCapacity + 1);
}

TextCache::~TextCache() {
  for (auto& e : entries_)
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
}

const TextCache::Texture* TextCache::Get(std::string_view text, const TextStyle& style) {
  if (text.empty() || !style.font || !style.font->available() || style.pixelSize <= 0) return nullptr;
  // Only what changes the pixels tells keys apart: the outline colour counts as 0 when there is no
  // outline, and alignment as 0 for a single line, so such variants share one texture.
  const Key probe{style.font,
                  style.font->revision,
                  style.pixelSize,
                  PackRgb(style.color),
                  style.outline,
                  style.outline ? PackRgba(style.outlineColor) : 0u,
                  text.find('\n') == std::string_view::npos ? 0 : static_cast<int>(style.align) + 1,
                  text};
  if (auto found = index_.find(probe); found != index_.end()) {
    // Splicing relinks the node without moving the entry, so the iterator in the index and texture
    // pointers handed out earlier stay valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->texture.texture ? &found->second->texture : nullptr;
  }

  if (ration_ && !ration_->Take()) return nullptr;
  // A string that cannot be drawn is remembered too, so it is not retried every frame.
  entries_.push_front(Entry{std::string(text), probe, Render(text, style)});
  Entry& entry = entries_.front();
  // The probe still views the caller's text, which may be gone after this call; the key must view
  // the entry's copy before the index stores it.
  entry.key.text = entry.text;
  index_.emplace(entry.key, entries_.begin());
  while (entries_.size() > kCapacity) {
    Entry& oldest = entries_.back();
    // Erased from the index first, while the text its key views still exists.
    index_.erase(oldest.key);
    if (oldest.texture.texture) SDL_DestroyTexture(oldest.texture.texture);
    entries_.pop_back();
  }
  return entry.texture.texture ? &entry.texture : nullptr;
}

TextCache::Texture TextCache::Render(std::string_view text, const TextStyle& style) {
  TTF_Font* font = faces_.At(style.font, style.pixelSize);
  if (!font) return {};
  ++rasterCount_;
  scratch_.assign(text);
  std::erase(scratch_, kBreakMark);  // a place a line may break, never a glyph
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
  const SDL_Color fill{Channel(style.color.r), Channel(style.color.g), Channel(style.color.b), 255};
  SDL_Surface* surface = RenderLines(font, scratch_, fill);
  if (surface && style.outline) {
    // The outline is the same text drawn fatter in the dark colour; the fill goes on top of it,
    // moved in by the outline's thickness.
    const int thickness = FontFaces::OutlineFor(style.pixelSize);
    TTF_SetFontOutline(font, thickness);
    const Color& o = style.outlineColor;
    SDL_Surface* rim = RenderLines(font, scratch_, {Channel(o.r), Channel(o.g), Channel(o.b), Channel(o.a)});
    // The outline is a setting of the font object, so left on it would fatten the next text drawn
    // with it.
    TTF_SetFontOutline(font, 0);
    if (rim) {
      SDL_Rect at{thickness, thickness, surface->w, surface->h};
      // Blending lets the rim show through the fill's transparent and soft-edged pixels. If the
      // rim could not be made, the plain fill is used.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surface, nullptr, rim, &at);
      SDL_FreeSurface(surface);
      surface = rim;
    }
  }
  if (!surface) {
    platform::Log::Line("cannot draw text '" + scratch_ + "' in '" + style.font->name + "': " + TTF_GetError());
    return {};
  }
  Texture result{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
  return result;
}

}  // namespace engine
