/*
 * Works out the pixel ratio from the screen and the steps taken so far, and counts late frames in
 * windows of measured time to decide when to take another step.
 */
#include "engine/render/DrawingResolution.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DrawingResolution::Ratio(float deviceRatio, float cssWidth, float cssHeight) const {
  float ratio = std::min(std::max(deviceRatio, 0.1f), kMaxRatio);
  const double area = static_cast<double>(cssWidth) * cssHeight;
  // The budget limits area, so the ratio is a square root: 1920 by 1080 CSS pixels allow about
  // 1.33.
  if (area > 0) ratio = std::min(ratio, static_cast<float>(std::sqrt(kPixelBudget / area)));
  // The steps never go under one pixel per CSS pixel (or under the start, where that is less).
  const float floor = std::min(ratio, kMinRatio);
  if (steps_ >= kMaxSteps) return floor;
  return std::max(floor, ratio * std::pow(kStep, static_cast<float>(steps_)));
}

bool DrawingResolution::AddFrame(double seconds) {
  if (steps_ >= kMaxSteps || !(seconds >= 0) || seconds > kStallSeconds) return false;
  if (settle_ > 0) {
    settle_ -= seconds;
    return false;
  }
  measured_ += seconds;
  ++frames_;
  if (seconds > kLateSeconds) ++late_;
  if (measured_ < kWindowSeconds) return false;
  // Late frames must exceed the share: 18 of 180 is not slow, 19 is.
  const bool slow = late_ > kLateShare * frames_;
  measured_ = 0;
  frames_ = late_ = 0;
  if (!slow) return false;
  ++steps_;
  settle_ = kSettleSeconds;
  return true;
}

}  // namespace engine
