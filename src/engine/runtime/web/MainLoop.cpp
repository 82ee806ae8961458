#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/DrawingResolution.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalk.h"

// The browser's loop: the browser calls a frame at each of its animation frames (so a hidden
// page runs none), and Run() never returns. Emscripten keeps the caller's stack as it is when it
// simulates that endless loop, so the game set up by the caller stays valid.

namespace {

struct Loop {
  engine::Runtime* runtime = nullptr;
  int64_t maxFrames = 0;
  int64_t ran = 0;
  double lastFrameMs = 0;
  bool prepared = false;  // the first frame's art is made
};

// Before the first frame its art is made in slices of about this long, one slice per browser
// frame: a phone's slower CPU takes a few times as long, and a task past 50 ms is one the player
// feels (a touch waits for it). The loading bar moves at each slice.
constexpr double kPrepareSliceSeconds = 0.004;
Loop g_loop;

// How many pixels the canvas gets per CSS pixel (DrawingRatio.js asks for it).
engine::DrawingResolution g_resolution;

// The safe area's insets in CSS pixels, as the page reads them, and what they were last turned
// into pixels for.
struct SafeArea {
  engine::ScreenInsets css;
  int forWidth = -1;
  bool changed = false;
};
SafeArea g_safe;

// The page hides its loading screen after the first frame, and reads the frame statistics
// (--stats) through Module.frameStats(); Module.resetFrameStats() starts them afresh.
EM_JS(void, runner_page_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, runner_page_preparing, (), {
  if (Module.onPreparing) Module.onPreparing();
});
// Whether the player has touched the page or pressed a key (a browser that cannot tell: yes).
EM_JS(int, runner_page_user_activated, (), {
  return !navigator.userActivation || navigator.userActivation.hasBeenActive ? 1 : 0;
});
EM_JS(void, runner_page_install, (), {
  Module.frameStats = function() { return UTF8ToString(Module._runner_frame_stats()); };
  Module.resetFrameStats = function() { Module._runner_frame_stats_reset(); };
  Module.buttonRects = function() { return UTF8ToString(Module._runner_button_rects()); };
  Module.drawingStepsDown = function() { return Module._runner_drawing_steps_down(); };
});
// What came of a back: the game took it (the page keeps its place in the history for the next
// one), or nobody did (the home screen with nothing open: the page lets the browser go back).
EM_JS(void, runner_page_back, (int used), {
  var answer = used ? Module.onBackUsed : Module.onBackUnused;
  if (answer) answer();
});
// The drawing resolution went down: SDL sizes the canvas again at a resize.
EM_JS(void, runner_page_resize_canvas, (), {
  window.dispatchEvent(new Event('resize'));
});

// The insets in pixels of the canvas as drawn now (the CSS size times the drawing ratio).
void ApplySafeArea() {
  const int width = engine::Screen::width();
  if (!g_safe.changed && width == g_safe.forWidth) return;
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW <= 0) return;
  const float k = static_cast<float>(width / cssW);
  const engine::ScreenInsets& in = g_safe.css;
  engine::Screen::SetSafeInsets({in.left * k, in.top * k, in.right * k, in.bottom * k});
  g_safe.forWidth = width;
  g_safe.changed = false;
}

void Frame(void*) {
  ApplySafeArea();
  if (g_loop.runtime->StartStepsLeft()) {
    g_loop.runtime->RunNextStartStep();
    runner_page_preparing();
    return;
  }
  if (!g_loop.prepared) {
    // (Not timed as frames: a slice is no late frame, and the drawing resolution stays.)
    g_loop.prepared = g_loop.runtime->PrepareFirstFrame(kPrepareSliceSeconds);
    runner_page_preparing();
    return;  // the first frame comes at the next browser frame, in a task of its own
  }
  const double now = emscripten_get_now();
  if (g_loop.lastFrameMs > 0 && g_resolution.AddFrame((now - g_loop.lastFrameMs) / 1000.0)) runner_page_resize_canvas();
  g_loop.lastFrameMs = now;
  if (g_loop.ran > 0 && runner_page_user_activated()) g_loop.runtime->OpenSoundNow();
  const bool more = g_loop.runtime->RunFrame();
  if (engine::Input::BackDown()) runner_page_back(engine::Input::BackUsed());
  if (++g_loop.ran == 1) runner_page_first_frame();
  if (!more || (g_loop.maxFrames > 0 && g_loop.ran >= g_loop.maxFrames)) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* runner_frame_stats() {
  static std::string summary;
  summary = g_loop.runtime ? g_loop.runtime->stats().Summary() : std::string();
  return summary.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void runner_frame_stats_reset() {
  if (g_loop.runtime) g_loop.runtime->ResetStats();
}

// The browser's back button: the game sees it in the next frame, as Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void runner_back() { engine::Input::InjectBack(); }

extern "C" EMSCRIPTEN_KEEPALIVE void runner_set_safe_area(float left, float top, float right, float bottom) {
  const engine::ScreenInsets css{left, top, right, bottom};
  if (css == g_safe.css) return;
  g_safe.css = css;
  g_safe.changed = true;
}

extern "C" EMSCRIPTEN_KEEPALIVE float runner_drawing_ratio(float deviceRatio, float cssWidth, float cssHeight) {
  return g_resolution.Ratio(deviceRatio, cssWidth, cssHeight);
}

// Every button a press could reach now, for the page's tests: one line "name x y w h" each,
// in pixels of the canvas, after one line "safe left top right bottom width height" (the
// insets and the size of the screen the game laid out for). Backdrops (a board's
// shade that closes it when tapped beside its panel) cover the whole screen and are left out.
extern "C" EMSCRIPTEN_KEEPALIVE const char* runner_button_rects() {
  static std::string out;
  out.clear();
  const engine::ScreenInsets in = engine::Screen::safeInsets();
  out += "safe " + std::to_string(in.left) + " " + std::to_string(in.top) + " " + std::to_string(in.right) + " " +
         std::to_string(in.bottom) + " " + std::to_string(engine::Screen::width()) + " " +
         std::to_string(engine::Screen::height()) + "\n";
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  if (!scene) return out.c_str();
  std::vector<engine::Canvas*> canvases;
  engine::Canvas::SortedCanvases(*scene, canvases);
  const int w = engine::Screen::width(), h = engine::Screen::height();
  for (const engine::Canvas* canvas : canvases) {
    engine::WalkCanvas(*canvas, w, h, [&](const engine::GameObject& element, const engine::UiRect& r) {
      const auto* button = element.GetComponent<engine::Button>();
      const auto* rt = element.GetComponent<engine::RectTransform>();
      if (!button || !button->interactable || !button->isActiveAndEnabled() || (rt && rt->IsBackdrop())) return;
      out += element.name() + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
             std::to_string(r.h) + "\n";
    });
  }
  return out.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE int runner_drawing_steps_down() { return g_resolution.stepsDown(); }

namespace engine {

void Runtime::RunStartStep(std::function<void()> step) { startSteps_.push_back(std::move(step)); }

bool Runtime::StartsInSteps() const { return true; }

bool Runtime::StartStepsLeft() const { return !startSteps_.empty(); }

void Runtime::RunNextStartStep() {
  std::function<void()> step = std::move(startSteps_.front());
  startSteps_.erase(startSteps_.begin());
  step();
}

void Runtime::OpenSound(std::function<void()> open) { openSound_ = std::move(open); }

void Runtime::OpenSoundNow() {
  if (!openSound_) return;
  std::exchange(openSound_, nullptr)();
  Audio::PrepareClips();  // the sounds are made from now on, a few at a time between frames
}

void Runtime::Run(int64_t maxFrames) {
  g_loop = {this, maxFrames, 0, 0};
  runner_page_install();
  // 0 frames a second: at the browser's animation frames; 1: do not return (see above).
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
}

}  // namespace engine
