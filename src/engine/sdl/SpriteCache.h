#pragma once
// The game's art as textures: assets/art/<name>.svg rasterised at the size it is drawn at, so it
// stays sharp at every zoom and window size. Each (name, size) is rasterised once and kept; the
// least recently used textures go when there are more than kMaxTextures. The file itself is read
// once per name. A missing or broken file draws as a magenta/black checker and is logged once.
// Textures are made in the pixel layout of the target being drawn on, so a software renderer
// copies them with its fast blitters, and art with no transparent pixel is marked opaque, so it
// is copied without blending (see Tint).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/WorkRation.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteCache {
 public:
  static constexpr size_t kMaxTextures = 400;

  // `targetFormat`: the SDL pixel format of what is drawn on (0: unknown, SDL's own choice).
  explicit SpriteCache(SDL_Renderer* renderer, uint32_t targetFormat = 0);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The art `name` rasterised at about w×h pixels (sizes are rounded up to a multiple of 4 px).
  // Never nullptr while the renderer works: the placeholder stands in for missing art.
  SDL_Texture* Get(std::string_view name, int w, int h);
  // The same at exactly w×h pixels: drawn at that size, a software renderer copies it unscaled.
  SDL_Texture* GetExact(std::string_view name, int w, int h);
  // Sets the tint of a texture before it is drawn; opaque art drawn at full alpha is copied
  // without blending.
  static void Tint(SDL_Texture* texture, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  static bool IsOpaque(SDL_Texture* texture);
  SDL_Renderer* renderer() const { return renderer_; }

  bool IsPlaceholder(SDL_Texture* texture) const { return texture && texture == placeholder_; }
  // Rationed rasterising, for a start made in slices (see WorkRation): until StopRationing, art
  // not made yet is made only while SDL's clock is before `deadlineMs` (and one piece in any
  // case); past it, Get answers the placeholder and notes that art was put off. Large art is
  // rasterised a strip of rows at a time, each strip a piece, and finished in a later slice.
  void RationUntil(uint64_t deadlineMs) { ration_.Begin(deadlineMs); }
  // Ends the rationing; true if any art was put off since RationUntil.
  bool StopRationing() { return ration_.End(); }
  // The same ration, for the other work of a slice (the UI's text).
  WorkRation& ration() { return ration_; }
  size_t textureCount() const { return textureCount_; }
  uint64_t rasterisedCount() const { return rasterised_; }  // files turned into textures so far

  // Rasterises and uploads a small picture made of every kind of shape the art uses, then
  // throws it away. In the browser the code that makes art is compiled to machine code at its
  // first call; run as a start step of its own, this keeps that out of the first slice of the
  // first frame's art. True when the picture was made.
  bool WarmUp();

 private:
  struct Sized {
    int w, h;
    SDL_Texture* texture;
    uint64_t lastUsed;
  };
  // Art rasterised a strip at a time: the rows made so far of a w×h picture, each uploaded to
  // the texture as it is made (a piece of art may be drawn at several sizes at once: a panel
  // behind each board).
  struct Strips {
    int w = 0, h = 0;
    int rows = 0;
    SDL_Texture* texture = nullptr;
    bool opaque = true;  // so far
  };
  struct Art {
    std::string svg;  // the file's text, kept so a new size needs no disk access
    bool missing = false;
    std::vector<Sized> sizes;
    std::vector<Strips> strips;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Art& Load(std::string_view name);
  SDL_Texture* Rasterise(const Art& art, int w, int h) const;
  // Strips of rows of w×h while the ration lasts: the texture once every row is made; nullptr
  // with `putOff` set when the rest waits for the next slice, without it when the art cannot be
  // made in strips.
  SDL_Texture* RasteriseInStrips(Art& art, int w, int h, bool& putOff);
  // The surface in the target's layout (the one given is freed).
  SDL_Surface* InTextureFormat(SDL_Surface* surface) const;
  // A texture's blending, scaling and opaque mark.
  static void Finish(SDL_Texture* texture, bool opaque);
  SDL_Texture* Placeholder();
  void EvictLeastRecentlyUsed();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Art, NameHash, std::equal_to<>> art_;
  SDL_Texture* placeholder_ = nullptr;
  uint32_t textureFormat_ = 0;  // 0: as the rasteriser made it
  int maxWidth_ = 4096, maxHeight_ = 4096;
  size_t textureCount_ = 0;
  uint64_t clock_ = 0;
  uint64_t rasterised_ = 0;
  WorkRation ration_;
};

}  // namespace engine
