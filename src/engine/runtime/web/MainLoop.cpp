#include <emscripten.h>

#include <string>

#include "engine/runtime/Runtime.h"

// The browser's loop: the browser calls a frame at each of its animation frames (so a hidden
// page runs none), and Run() never returns. Emscripten keeps the caller's stack as it is when it
// simulates that endless loop, so the game set up by the caller stays valid.

namespace {

struct Loop {
  engine::Runtime* runtime = nullptr;
  int64_t maxFrames = 0;
  int64_t ran = 0;
};
Loop g_loop;

// The page hides its loading screen after the first frame, and reads the frame statistics
// (--stats) through Module.frameStats(); Module.resetFrameStats() starts them afresh.
EM_JS(void, runner_page_first_frame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});
EM_JS(void, runner_page_install, (), {
  Module.frameStats = function() { return UTF8ToString(Module._runner_frame_stats()); };
  Module.resetFrameStats = function() { Module._runner_frame_stats_reset(); };
});

void Frame(void*) {
  const bool more = g_loop.runtime->RunFrame();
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

namespace engine {

void Runtime::Run(int64_t maxFrames) {
  g_loop = {this, maxFrames, 0};
  runner_page_install();
  // 0 frames a second: at the browser's animation frames; 1: do not return (see above).
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
}

}  // namespace engine
