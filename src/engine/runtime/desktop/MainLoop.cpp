#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The desktop's loop: frames one after the other, here, until quit or `maxFrames`.
void Runtime::Run(int64_t maxFrames) {
  constexpr int64_t kFrameNanos = 1'000'000'000 / 60;
  // Without a display to pace us (null renderer, real time), keep to about 60 frames a second.
  const bool pace = !config_.fixedStep && dynamic_cast<NullRenderer*>(renderer_.get());
  int64_t ran = 0;
  while (!Application::quitRequested() && (maxFrames == 0 || ran < maxFrames)) {
    const int64_t start = config_.clock();
    RunFrame();
    ++ran;
    if (pace) {
      const auto left = std::chrono::nanoseconds(kFrameNanos - (config_.clock() - start));
      if (left.count() > 0) std::this_thread::sleep_for(left);
    }
  }
}

}  // namespace engine
