// A window is kept to the display's refresh rate when presenting does not wait for it (no GPU,
// a remote desktop): otherwise it runs hundreds of frames a second on a whole core, and in
// fixed-step mode its game time runs ahead of the clock on the wall. Headless fixed-step runs
// never wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/RenderBackend.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

// Drawing takes `drawNanos` of the scripted clock: a short time where presenting returns at
// once, a whole refresh where it waits for the display.
class TimedRenderer final : public RenderBackend {
 public:
  TimedRenderer(int64_t& clock, int64_t drawNanos, bool window, double refreshSeconds)
      : clock_(clock), drawNanos_(drawNanos), window_(window), refreshSeconds_(refreshSeconds) {}
  void Render(Scene&) override { clock_ += drawNanos_; }
  bool SaveScreenshot(const std::string&) override { return false; }
  bool ShowsWindow() const override { return window_; }
  double RefreshSeconds() const override { return refreshSeconds_; }

 private:
  int64_t& clock_;
  int64_t drawNanos_;
  bool window_;
  double refreshSeconds_;
};

struct PacingCase {
  const char* name;
  bool fixedStep;
  bool window;
  double refreshSeconds;
  int64_t drawNanos;
  int64_t expectedWaitNanos;  // per frame
};

class FrameRateCapTest : public ::testing::TestWithParam<PacingCase> {
 protected:
  void SetUp() override {
    Time::Reset();
    SceneManager::Register("Empty", [](Scene& s) { s.CreateObject("nothing"); });
    SceneManager::LoadNow("Empty");
  }
  void TearDown() override { SceneManager::Unload(); }
};

TEST_P(FrameRateCapTest, WaitsOutTheRestOfTheRefreshOnlyWhereItShould) {
  const PacingCase& c = GetParam();
  int64_t clock = 1'000'000'000;
  std::vector<int64_t> waits;
  RuntimeConfig config;
  config.fixedStep = c.fixedStep;
  config.clock = [&clock] { return clock; };
  config.sleep = [&](int64_t nanos) {
    waits.push_back(nanos);
    clock += nanos;
  };
  Runtime runtime(config);
  runtime.SetRenderer(std::make_unique<TimedRenderer>(clock, c.drawNanos, c.window, c.refreshSeconds));
  runtime.Run(10);
  if (c.expectedWaitNanos == 0) {
    EXPECT_TRUE(waits.empty()) << waits.size() << " waits";
    return;
  }
  ASSERT_EQ(waits.size(), 10u);
  for (int64_t w : waits) EXPECT_EQ(w, c.expectedWaitNanos);
}

constexpr int64_t kMs = 1'000'000;
INSTANTIATE_TEST_SUITE_P(
    Pacing, FrameRateCapTest,
    ::testing::Values(
        // Presenting returns at once: the window waits out the rest of the 60 Hz refresh...
        PacingCase{"WindowWithoutVsync", true, true, 1.0 / 60, 1 * kMs, 1'000'000'000 / 60 - 1 * kMs},
        // ...or of the display's own rate.
        PacingCase{"WindowAt144Hz", false, true, 1.0 / 144, 1 * kMs, 1'000'000'000 / 144 - 1 * kMs},
        // Presenting already waited a whole refresh: nothing more to wait.
        PacingCase{"WindowWithVsync", true, true, 1.0 / 60, 17 * kMs, 0},
        // Real time without a window still keeps to 60 frames a second.
        PacingCase{"RealTimeHeadless", false, false, 1.0 / 60, 0, 1'000'000'000 / 60},
        // Headless fixed steps (tests, replays) run flat out.
        PacingCase{"FixedStepHeadless", true, false, 1.0 / 60, 0, 0}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

}  // namespace
