#pragma once
// A screen without a window: SDL's software renderer drawing into a surface the tests can read.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace ui_test {

class SoftwareScreen {
 public:
  static constexpr SDL_Color kSky{140, 200, 240, 255};

  SoftwareScreen(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareScreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  void Clear() {
    SDL_SetRenderDrawColor(renderer_, kSky.r, kSky.g, kSky.b, 255);
    SDL_RenderClear(renderer_);
  }
  void Finish() { SDL_RenderPresent(renderer_); }  // runs the batched drawing into the surface

  SDL_Color Pixel(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    SDL_Color c{};
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  bool IsSky(int x, int y) const {
    const SDL_Color c = Pixel(x, y);
    return c.r == kSky.r && c.g == kSky.g && c.b == kSky.b;
  }
  // Pixels in [x0, x1) x [y0, y1) that are not sky.
  int Painted(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += IsSky(x, y) ? 0 : 1;
    return n;
  }
  bool Save(const std::string& path) const { return IMG_SavePNG(surface_, path.c_str()) == 0; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace ui_test
