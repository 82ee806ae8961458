#pragma once
// The game's art as textures: assets/art/<name>.svg rasterised at the size it is drawn at, so it
// stays sharp at every zoom and window size. Each (name, size) is rasterised once and kept; the
// least recently used textures go when there are more than kMaxTextures. The file itself is read
// once per name. A missing or broken file draws as a magenta/black checker and is logged once.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteCache {
 public:
  static constexpr size_t kMaxTextures = 400;

  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The art `name` rasterised at about w×h pixels (sizes are rounded up to a multiple of 4 px).
  // Never nullptr while the renderer works: the placeholder stands in for missing art.
  SDL_Texture* Get(std::string_view name, int w, int h);
  SDL_Renderer* renderer() const { return renderer_; }

  bool IsPlaceholder(SDL_Texture* texture) const { return texture && texture == placeholder_; }
  size_t textureCount() const { return textureCount_; }
  uint64_t rasterisedCount() const { return rasterised_; }  // files turned into textures so far

 private:
  struct Sized {
    int w, h;
    SDL_Texture* texture;
    uint64_t lastUsed;
  };
  struct Art {
    std::string svg;  // the file's text, kept so a new size needs no disk access
    bool missing = false;
    std::vector<Sized> sizes;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Art& Load(std::string_view name);
  SDL_Texture* Rasterise(const Art& art, int w, int h) const;
  SDL_Texture* Placeholder();
  void EvictLeastRecentlyUsed();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Art, NameHash, std::equal_to<>> art_;
  SDL_Texture* placeholder_ = nullptr;
  int maxWidth_ = 4096, maxHeight_ = 4096;
  size_t textureCount_ = 0;
  uint64_t clock_ = 0;
  uint64_t rasterised_ = 0;
};

}  // namespace engine
