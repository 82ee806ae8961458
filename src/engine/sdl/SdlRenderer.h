#pragma once
// The SDL drawing backend. With a window: a resizable, high-DPI window with a hardware renderer
// (vsync), falling back to SDL's software renderer. Headless: no window and no video subsystem,
// an SDL software renderer drawing into a memory surface, so screenshots work on a machine
// without a display (tests, CI, the autoplay bot).
// A frame: the camera's background (sky art stretched over the screen, or its colour), the
// world's sprites and particles through the main camera, then the widgets on top.
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Camera;
class SpriteCache;
class UiRenderer;

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;  // desktop fullscreen
  bool headless = false;
  std::string title = "Roll & Jump";
};

class SdlRenderer final : public RenderBackend {
 public:
  // nullptr (and the reason in *error, when given) if it cannot start, e.g. with no display.
  static std::unique_ptr<SdlRenderer> Create(const WindowOptions& options, std::string* error);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(Scene& scene) override;
  bool Prepare(Scene& scene, double budgetSeconds) override;
  bool SaveScreenshot(const std::string& path) override;
  void ToggleFullscreen() override;
  bool ShowsWindow() const override { return window_ != nullptr; }
  double RefreshSeconds() const override { return refreshSeconds_; }

  bool headless() const { return window_ == nullptr; }
  SDL_Window* window() const { return window_; }  // nullptr when headless
  SpriteCache& sprites() { return *sprites_; }
  int width() const { return width_; }   // drawing surface in pixels
  int height() const { return height_; }
  const DrawList& drawList() const { return drawList_; }

 private:
  SdlRenderer() = default;
  bool Init(const WindowOptions& options, std::string* error);
  void SyncSize();
  // Reads the refresh rate of the display the window is on (60 Hz where SDL does not know it).
  void ReadRefreshRate();
  void DrawFrame(Scene& scene);
  // The camera's background art and the rectangle where it covers the screen; nullptr if none.
  SDL_Texture* Background(const Camera& camera, SDL_Rect& cover);
  // `cam`: the camera's world x,y, at the centre of the screen.
  void DrawItem(const engine::DrawItem& item, Vector2 cam, float ppu);

  bool videoInitialised_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<UiRenderer> ui_;
  DrawList drawList_;
  std::string backgroundName_;  // the camera's background art and its own size, read once
  Vector2 backgroundSize_;
  int width_ = 0, height_ = 0;
  uint64_t framesDrawn_ = 0;
  double refreshSeconds_ = 1.0 / 60.0;
};

}  // namespace engine
