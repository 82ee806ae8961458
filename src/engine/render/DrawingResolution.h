#pragma once
// How many pixels the game draws per CSS pixel in the browser. A phone's own density (three
// device pixels per CSS pixel and more) is more than its graphics can fill sixty times a second,
// and more than the eye needs for this game's art and text: the drawing resolution stops at two
// per CSS pixel and at a budget of pixels, and the browser scales the picture up.
//
// When frames still come late (over a tenth of them missing the 60 Hz beat across a few seconds)
// it steps down, a few steps at most, to one pixel per CSS pixel, where text stays sharp enough
// to read. It never steps back up: a resolution that changed back and forth would be worse than
// either. A single long frame (a scene loading, the page hidden) is no sign of a slow screen and
// is left out; so are the frames just after a step, while the art is drawn again at its new size.
namespace engine {

class DrawingResolution {
 public:
  static constexpr float kMaxRatio = 2;
  static constexpr double kPixelBudget = 2560.0 * 1440.0;
  static constexpr float kMinRatio = 1;
  static constexpr float kStep = 0.8f;  // each step draws 0.8 as many pixels across
  static constexpr int kMaxSteps = 3;   // 2 -> 1.6 -> 1.28 -> 1
  static constexpr double kWindowSeconds = 3;
  static constexpr double kSettleSeconds = 1;
  static constexpr double kLateSeconds = 1.5 / 60;
  static constexpr double kStallSeconds = 0.25;
  static constexpr double kLateShare = 0.1;

  // Pixels per CSS pixel on a screen of this device ratio and size in CSS pixels.
  float Ratio(float deviceRatio, float cssWidth, float cssHeight) const;
  // One frame shown, `seconds` after the one before it. True when this frame's lateness took the
  // resolution one step down (the page then sizes its canvas again).
  bool AddFrame(double seconds);
  int stepsDown() const { return steps_; }

 private:
  int steps_ = 0;
  double settle_ = kSettleSeconds;  // at the start, too: the first scene is still being drawn
  double measured_ = 0;
  int frames_ = 0;
  int late_ = 0;
};

}  // namespace engine
