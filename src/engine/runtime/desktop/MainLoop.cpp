#include "engine/Application.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The desktop's loop: frames one after the other, here, until quit or `maxFrames`.
//
// Where presenting waits for the display (vsync), a frame already lasts one refresh. Where it
// does not (no GPU, a remote desktop, a virtual machine) the loop would run hundreds of frames a
// second and burn a core, and a window in fixed-step mode would run its game time that much
// faster than the clock on the wall: so a frame shown in a window, or any frame on real time,
// waits out what is left of the display's refresh. Headless fixed-step runs (tests, the
// autoplayer, the server's replays) go as fast as they can.
void Runtime::Run(int64_t maxFrames) {
  const bool pace = renderer_->ShowsWindow() || !config_.fixedStep;
  int64_t ran = 0;
  while (!Application::quitRequested() && (maxFrames == 0 || ran < maxFrames)) {
    const int64_t start = config_.clock();
    RunFrame();
    ++ran;
    if (pace) {
      const auto refresh = static_cast<int64_t>(renderer_->RefreshSeconds() * 1e9);
      const int64_t left = refresh - (config_.clock() - start);
      if (left > 0) config_.sleep(left);
    }
  }
}

void Runtime::RunStartStep(std::function<void()> step) { step(); }

bool Runtime::StartsInSteps() const { return false; }

void Runtime::OpenSound(std::function<void()> open) { open(); }

bool Runtime::StartStepsLeft() const { return false; }

void Runtime::RunNextStartStep() {}

void Runtime::OpenSoundNow() {}

}  // namespace engine
