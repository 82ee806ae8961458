// The browser's drawing resolution: capped at the start, lowered step by step while frames come
// late, never raised again.
#include "engine/render/DrawingResolution.h"

#include <gtest/gtest.h>

using engine::DrawingResolution;

namespace {

// `seconds` of frames, each `interval` long, with every `lateEvery`-th one `late` long instead.
int Play(DrawingResolution& r, double seconds, double interval, int lateEvery = 0, double late = 0) {
  int steps = 0;
  int n = 0;
  for (double t = 0; t < seconds; ++n) {
    const double frame = lateEvery > 0 && n % lateEvery == 0 ? late : interval;
    steps += r.AddFrame(frame);
    t += frame;
  }
  return steps;
}

TEST(DrawingResolution, CapsAtTwoPerCssPixelAndAtAPixelBudget) {
  struct Case {
    float device, w, h, want;
  } cases[] = {
      {3, 844, 390, 2},          // a phone at its own density: 1688x780 pixels
      {3, 390, 844, 2},          // the same phone upright
      {1, 1280, 720, 1},         // a desktop browser draws as it always did
      {1.25f, 1536, 864, 1.25f}, // a fractional desktop scale is kept
      {2, 2560, 1440, 1},        // a wide monitor at density 2: the budget, 2560x1440
      {1, 3840, 2160, 0.6667f},  // a 4K monitor at density 1 draws under the budget too
  };
  for (const auto& c : cases) {
    DrawingResolution r;
    EXPECT_NEAR(r.Ratio(c.device, c.w, c.h), c.want, 1e-3f) << c.device << " " << c.w << "x" << c.h;
  }
}

TEST(DrawingResolution, StepsDownWhileFramesComeLateToOnePixelPerCssPixelAndStays) {
  DrawingResolution r;
  // 30 frames a second: every frame late. One step per window after the settling time.
  EXPECT_EQ(Play(r, 5, 1.0 / 30), 1);
  EXPECT_NEAR(r.Ratio(3, 844, 390), 1.6f, 1e-4f);
  EXPECT_EQ(Play(r, 60, 1.0 / 30), 2);
  EXPECT_EQ(r.stepsDown(), DrawingResolution::kMaxSteps);
  EXPECT_FLOAT_EQ(r.Ratio(3, 844, 390), 1.0f);
  // Smooth frames later never take it back up.
  EXPECT_EQ(Play(r, 60, 1.0 / 60), 0);
  EXPECT_FLOAT_EQ(r.Ratio(3, 844, 390), 1.0f);
}

TEST(DrawingResolution, HoldsOnSmoothFramesAFewHiccupsAndLongStalls) {
  struct Case {
    const char* what;
    double interval;
    int lateEvery;
    double late;
  } cases[] = {
      {"60 Hz", 1.0 / 60, 0, 0},
      {"120 Hz", 1.0 / 120, 0, 0},
      {"one frame in twenty missing a beat", 1.0 / 60, 20, 2.0 / 60},
      {"a scene loading every second", 1.0 / 60, 60, 0.8},
      {"frames a little slower than the beat", 1.2 / 60, 0, 0},
  };
  for (const auto& c : cases) {
    DrawingResolution r;
    EXPECT_EQ(Play(r, 30, c.interval, c.lateEvery, c.late), 0) << c.what;
    EXPECT_FLOAT_EQ(r.Ratio(3, 844, 390), 2.0f) << c.what;
  }
}

}  // namespace
