/*
 * Turns a slider's value into the filled share of its range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::fraction() const {
  const float range = maxValue - minValue;
  // Written as a negation so that a NaN range gives 0 too.
  if (!(std::abs(range) > 0)) return 0;
  const float f = (value - minValue) / range;
  return std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine
