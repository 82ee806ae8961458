#pragma once
// Game time, advanced by the frame loop. In fixed-step mode every frame lasts exactly 1/60 s, so a
// run is repeatable to the frame; with real time the frame's measured duration is used.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float time() { return static_cast<float>(time_); }          // seconds of game time
  static double timeAsDouble() { return time_; }
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
  // The physics step: every FixedUpdate (and physics world step) lasts this long.
  static constexpr double kFixedDeltaTime = 0.02;
  static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
  static int64_t frameCount() { return frameCount_; }                // frames begun so far (1 = first)
  // While held, the frame loop runs no physics steps: the simulation stands exactly where it is
  // (a replay's viewer pausing it) while frames go on being drawn.
  static void SetStepsHeld(bool held) { stepsHeld_ = held; }
  static bool stepsHeld() { return stepsHeld_; }

  // Used by the frame loop and tests only.
  static void BeginFrame(double dt);
  static void SetInFixedStep(bool on) { inFixedStep_ = on; }
  static void Reset();

 private:
  static inline double time_ = 0;
  static inline float deltaTime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false;
  static inline bool stepsHeld_ = false;
};

}  // namespace engine
