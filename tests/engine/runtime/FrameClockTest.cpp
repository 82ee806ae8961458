// Frames on real time read the frame clock the runtime is given: a stall counts as one short
// frame, and a slow frame runs no more physics steps than the cap, without carrying the backlog
// into the frames after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

struct StepCounter : ComponentBase<StepCounter> {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class FrameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    SceneManager::Register("Steps", [](Scene& s) { s.CreateObject("counter")->AddComponent<StepCounter>(); });
    SceneManager::LoadNow("Steps");
  }
  void TearDown() override { SceneManager::Unload(); }

  // A real-time runtime reading the scripted clock below.
  RuntimeConfig RealTime() {
    RuntimeConfig config;
    config.fixedStep = false;
    config.clock = [this] { return nanos_; };
    return config;
  }
  // Runs one frame that starts `seconds` after the previous one; returns its physics steps.
  int Frame(Runtime& runtime, double seconds) {
    nanos_ += static_cast<int64_t>(seconds * 1e9);
    auto* counter = SceneManager::ActiveScene()->roots()[0]->GetComponent<StepCounter>();
    const int before = counter->steps;
    runtime.RunFrame();
    return counter->steps - before;
  }

 private:
  int64_t nanos_ = 5'000'000'000;
};

TEST_F(FrameClockTest, AStallCountsAsATenthOfASecond) {
  Runtime runtime(RealTime());
  Frame(runtime, 0);  // the first frame has no previous one to measure from
  Frame(runtime, 1.0 / 60);
  const float before = Time::time();
  const int steps = Frame(runtime, 10.0);  // a window dragged, a breakpoint
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
  EXPECT_NEAR(Time::time() - before, 0.1f, 1e-5);
  EXPECT_EQ(steps, 5);
}

TEST_F(FrameClockTest, ASlowFrameRunsAtMostTheCapAndDropsTheBacklog) {
  RuntimeConfig config = RealTime();
  config.maxPhysicsStepsPerFrame = 2;  // below the five steps a tenth of a second asks for
  Runtime runtime(config);
  Frame(runtime, 0);
  Frame(runtime, 1.0 / 60);
  EXPECT_EQ(Frame(runtime, 0.1), 2);
  // What the slow frame could not run is dropped: the next frames are back to one step or none.
  for (int i = 0; i < 3; ++i) EXPECT_LE(Frame(runtime, 1.0 / 60), 1) << "frame " << i << " after the slow one";
}

}  // namespace
