/*
 * Moves the game clock: time_ sums frame durations in double, while deltaTime_ keeps the latest.
 */
#include "engine/Time.h"

namespace engine {

void Time::BeginFrame(double dt) {
  ++frameCount_;
  deltaTime_ = static_cast<float>(dt);
  time_ += dt;
}

void Time::Reset() {
  time_ = 0;
  deltaTime_ = 0;
  frameCount_ = 0;
  inFixedStep_ = false;
  stepsHeld_ = false;
}

}  // namespace engine
