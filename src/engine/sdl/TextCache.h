#pragma once
// Rendered strings kept as textures, so text is drawn by SDL_ttf only when it is first seen at a
// size and look; the least recently used are dropped beyond a few hundred. A look-up allocates
// nothing: the HUD asks for the same strings every frame.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/TextAlign.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontFaces;
class WorkRation;

struct TextStyle {
  const FontAsset* font = nullptr;
  int pixelSize = 0;
  Color color;  // its alpha is not part of the texture: apply it when drawing (fades cost nothing)
  bool outline = false;
  Color outlineColor;
  TextAlign align = TextAlign::Center;  // lines of multi-line text
};

class TextCache {
 public:
  static constexpr size_t kCapacity = 300;

  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  // With a `ration`, a string not drawn yet is drawn only while the ration allows (see
  // WorkRation); put off, Get answers nullptr and remembers nothing.
  TextCache(SDL_Renderer* renderer, FontFaces& faces, WorkRation* ration = nullptr);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text drawn in that style; nullptr for empty text or a font that cannot draw.
  const Texture* Get(std::string_view text, const TextStyle& style);

  size_t size() const { return entries_.size(); }
  // How many strings have been drawn by SDL_ttf so far (tests check that the cache holds).
  size_t rasterCount() const { return rasterCount_; }

 private:
  struct Key {
    const FontAsset* font;
    int fontRevision;
    int pixelSize;
    uint32_t rgb;          // text colour without alpha
    bool outline;
    uint32_t outlineRgba;  // 0 without an outline
    int align;
    std::string_view text;  // points into the entry's own copy
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::string text;
    Key key;
    Texture texture;
  };
  using Lru = std::list<Entry>;  // most recently used first

  Texture Render(std::string_view text, const TextStyle& style);

  SDL_Renderer* renderer_;
  FontFaces& faces_;
  WorkRation* ration_;
  Lru entries_;
  std::unordered_map<Key, Lru::iterator, KeyHash> index_;
  std::string scratch_;  // null-terminated copy of the text for SDL_ttf
  size_t rasterCount_ = 0;
};

}  // namespace engine
