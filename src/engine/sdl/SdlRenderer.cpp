#include "engine/sdl/SdlRenderer.h"

#include <string_view>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/StartupTimes.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/ui/SvgSize.h"
#include "platform/Log.h"
#include "platform/ReplaceFile.h"

namespace engine {

namespace {

// An SDL stream that appends whatever is written to it to a string: the PNG is made in memory
// and then written to its file in one checked step, since SDL_image does not report a write
// that the disk refused and would leave a truncated picture behind a success.
SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The pixel size art is rasterised at for an on-screen size. Small art gets its exact size (the
// cache rounds to 4 px); larger art moves in steps of about 9%, so an object whose scale is
// animated is re-rasterised a few times over the animation, not every frame. SDL scales the
// texture the last few percent.
int RasterPixels(float px) {
  const int exact = static_cast<int>(std::ceil(std::max(px, 1.0f)));
  constexpr int kExactUpTo = 64;
  if (exact <= kExactUpTo) return exact;
  const float steps = std::ceil(std::log2(static_cast<float>(exact) / kExactUpTo) * 8.0f - 1e-4f);
  return static_cast<int>(std::ceil(kExactUpTo * std::exp2(steps / 8.0f)));
}

// Whether an OpenGL renderer's driver draws in software (Mesa's llvmpipe, softpipe, swrast: a
// machine without a GPU, a virtual machine, a remote desktop). SDL's own software renderer on
// the window's plain framebuffer is then several times faster, and needs no driver threads.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (driver.find(soft) != std::string_view::npos) return true;
  return false;
}

// No graphics device at all (Linux lists one per GPU in /dev/dri): then the OpenGL driver would
// only load a software rasteriser, a tenth of a second of start-up for slower frames.
bool NoGraphicsDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  return !std::filesystem::exists("/dev/dri", ec) || std::filesystem::is_empty("/dev/dri", ec);
#else
  return false;
#endif
}

// The main camera of this scene: Camera::main() when it belongs to it (the usual case).
Camera* CameraOf(Scene& scene) {
  if (Camera* cam = Camera::main(); cam && cam->gameObject()->scene() == &scene) return cam;
  GameObject* tagged = scene.FindWithTag(Camera::kMainCameraTag);
  Camera* cam = tagged ? tagged->GetComponent<Camera>() : nullptr;
  return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const WindowOptions& options, std::string* error) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  std::string why;
  if (!r->Init(options, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  return r;
}

bool SdlRenderer::Init(const WindowOptions& options, std::string* error) {
  const int w = std::max(options.width, 1), h = std::max(options.height, 1);
  if (options.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      *error = std::string("cannot create the off-screen renderer: ") + SDL_GetError();
      return false;
    }
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      *error = std::string("no display available (is DISPLAY set?) — use --headless (") + SDL_GetError() + ")";
      return false;
    }
    videoInitialised_ = true;
    StartupTimes::Mark("video");
    // With no display SDL quietly falls back to drivers that show nothing; a player would stare
    // at an empty terminal, so that counts as no display unless someone asked for it by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy") &&
        !(wanted && std::string_view(wanted) == driver)) {
      *error = "no display available (is DISPLAY set?) — use --headless";
      return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
      *error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    StartupTimes::Mark("window");
    // Without a GPU, SDL's software renderer draws into the window's own framebuffer. A renderer
    // asked for by name (SDL_RENDER_DRIVER) is left to SDL.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    bool software = !chosen && NoGraphicsDevice();
    if (!software) {
      // The graphics driver is loaded here: its share of the start-up is this phase, "renderer".
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) {
        platform::Log::Line(std::string("render: no hardware renderer (") + SDL_GetError() + "), using software");
        software = true;
      } else if (!chosen && DrawsInSoftware(renderer_)) {
        platform::Log::Line("render: the graphics driver draws in software; using SDL's software renderer");
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        software = true;
      }
    }
    if (software) {
      // Straight into the window's framebuffer, not through an OpenGL texture SDL would
      // otherwise present it with.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer_) {
      *error = std::string("cannot create a renderer: ") + SDL_GetError();
      return false;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  sprites_ = std::make_unique<SpriteCache>(renderer_, surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_));
  ui_ = std::make_unique<UiRenderer>(renderer_, *sprites_);
  SyncSize();
  ReadRefreshRate();
  StartupTimes::Mark("renderer");
  return true;
}

void SdlRenderer::ReadRefreshRate() {
  if (!window_) return;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refreshSeconds_ = 1.0 / mode.refresh_rate;
  } else {
    refreshSeconds_ = 1.0 / 60.0;
  }
}

SdlRenderer::~SdlRenderer() {
  // Everything holding textures goes before the renderer that made them.
  ui_.reset();
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // the last part of SDL in use: let it release the rest
  }
}

void SdlRenderer::SyncSize() {
  // In pixels, not window points: on a high-DPI screen these differ, and the game lays out in pixels.
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
  width_ = w;
  height_ = h;
  Screen::SetSize(w, h);
}

void SdlRenderer::Render(Scene& scene) {
  SyncSize();
  DrawFrame(scene);
  SDL_RenderPresent(renderer_);
  ++framesDrawn_;
}

bool SdlRenderer::Prepare(Scene& scene, double budgetSeconds) {
  // Drawn and not presented: the frame is only a way to ask for every texture it uses. The
  // first frame that is shown draws over all of it.
  sprites_->RationUntil(SDL_GetTicks64() + static_cast<uint64_t>(std::max(1.0, budgetSeconds * 1000.0)));
  SyncSize();
  DrawFrame(scene);
  // Carried out now rather than queued up for the first frame: the slice's drawing (and the
  // first use of each of the GPU's programs) is then part of the slice, not of that frame.
  SDL_RenderFlush(renderer_);
  return !sprites_->StopRationing();
}

void SdlRenderer::DrawFrame(Scene& scene) {
  Camera* camera = CameraOf(scene);
  SDL_Rect cover{};
  SDL_Texture* sky = camera ? Background(*camera, cover) : nullptr;
  // Opaque background art hides the whole screen: then there is nothing to clear first.
  if (!sky || !SpriteCache::IsOpaque(sky)) {
    const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);
  }
  if (sky) {
    SpriteCache::Tint(sky, 255, 255, 255, 255);
    SDL_RenderCopy(renderer_, sky, nullptr, &cover);
  }

  if (camera) {
    drawList_.Build(scene, ViewRect::Of(*camera));
    const float ppu = camera->pixelsPerUnit();
    const Vector2 centre = camera->gameObject()->transform.position().xy();
    for (const auto& item : drawList_.items()) DrawItem(item, centre, ppu);
  }

  ui_->Draw(scene, width_, height_);
}

SDL_Texture* SdlRenderer::Background(const Camera& camera, SDL_Rect& cover) {
  if (camera.backgroundSprite.empty()) return nullptr;
  // The background covers the screen at its own proportions, cropped rather than stretched,
  // so a tall phone screen shows round clouds too.
  if (camera.backgroundSprite != backgroundName_) {
    backgroundName_ = camera.backgroundSprite;
    backgroundSize_ = SvgSize(AssetPath("art/" + backgroundName_ + ".svg"));
  }
  cover = {0, 0, width_, height_};
  if (backgroundSize_.x > 0 && backgroundSize_.y > 0) {
    const float k = std::max(static_cast<float>(width_) / backgroundSize_.x, static_cast<float>(height_) / backgroundSize_.y);
    cover.w = static_cast<int>(std::ceil(backgroundSize_.x * k));
    cover.h = static_cast<int>(std::ceil(backgroundSize_.y * k));
    cover.x = (width_ - cover.w) / 2;
    cover.y = (height_ - cover.h) / 2;
  }
  // Rasterised once per screen size, at the size it is drawn: a plain copy every frame, and
  // without blending when the art has no transparent pixel.
  return sprites_->GetExact(camera.backgroundSprite, cover.w, cover.h);
}

void SdlRenderer::DrawItem(const engine::DrawItem& item, Vector2 cam, float ppu) {
  const float w = item.size.x * ppu, h = item.size.y * ppu;
  if (w < 0.25f || h < 0.25f) return;  // smaller than a quarter pixel: nothing to see
  const float px = static_cast<float>(width_) * 0.5f + (item.position.x - cam.x) * ppu;
  const float py = static_cast<float>(height_) * 0.5f - (item.position.y - cam.y) * ppu;
  // The pivot, measured from the top-left as the screen has it.
  const SDL_FPoint pivot{item.pivot.x * w, (1 - item.pivot.y) * h};
  const SDL_FRect dst{px - pivot.x, py - pivot.y, w, h};

  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  const bool plain = item.rotation == 0 && flip == 0;
  // Art drawn at its own size, neither animated nor turned (ground, coins, scenery: most of a
  // frame), is rasterised at exactly its pixel size and copied to whole pixels, unscaled.
  const bool exact = plain && item.size.x == item.rasterSize.x && item.size.y == item.rasterSize.y;
  const int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
  SDL_Texture* texture = exact ? sprites_->GetExact(item.sprite, pw, ph)
                               : sprites_->Get(item.sprite, RasterPixels(item.rasterSize.x * ppu),
                                               RasterPixels(item.rasterSize.y * ppu));
  if (!texture) return;
  const auto copy = [&](float dx, float dy) {
    if (exact) {
      const SDL_Rect whole{static_cast<int>(std::lround(dst.x + dx)), static_cast<int>(std::lround(dst.y + dy)), pw, ph};
      SDL_RenderCopy(renderer_, texture, nullptr, &whole);
      return;
    }
    const SDL_FRect at{dst.x + dx, dst.y + dy, w, h};
    if (plain) {
      SDL_RenderCopyF(renderer_, texture, nullptr, &at);
    } else {
      // World angles turn counter-clockwise; SDL's turn clockwise on a y-down screen.
      SDL_RenderCopyExF(renderer_, texture, nullptr, &at, -item.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
    }
  };
  const Uint8 alpha = ToByte(item.color.a);
  if (item.outline) {
    // The art's silhouette in near-black, copied round it in eight directions under the art:
    // a thick dark edge that parts it from any background.
    const float k = std::max(2.0f, 0.06f * std::min(w, h));
    SpriteCache::Tint(texture, 16, 16, 24, alpha);
    static constexpr std::pair<float, float> kAround[] = {{1, 0},      {-1, 0},    {0, 1},      {0, -1},
                                                          {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& [dx, dy] : kAround) copy(dx * k, dy * k);
  }
  SpriteCache::Tint(texture, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), alpha);
  copy(0, 0);
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  if (framesDrawn_ == 0) {
    platform::Log::Line("screenshot: no frame drawn yet, nothing saved to " + path);
    return false;
  }

  SDL_Surface* shot = surface_;
  if (!shot) {
    // A window's back buffer is undefined after present, so draw the frame again and read it
    // back before the next present: pixels are only read when a screenshot is asked for.
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) {
      platform::Log::Line("screenshot: no scene to draw, nothing saved to " + path);
      return false;
    }
    DrawFrame(*scene);
    shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
  } else {
    SDL_RenderFlush(renderer_);  // drawing is batched: make sure it reached the surface
  }
  std::string png, why;
  SDL_RWops* stream = shot ? StringWriter(png) : nullptr;
  bool ok = stream && IMG_SavePNG_RW(shot, stream, 1) == 0;
  if (!ok) why = SDL_GetError();
  if (shot && shot != surface_) SDL_FreeSurface(shot);
  if (ok) ok = platform::ReplaceFile(path, png, why);
  if (!ok) platform::Log::Line("screenshot: cannot save " + path + ": " + why);
  return ok;
}

void SdlRenderer::ToggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    platform::Log::Line(std::string("render: cannot switch fullscreen: ") + SDL_GetError());
  ReadRefreshRate();  // full screen may be on another display, or in another mode
}

}  // namespace engine
