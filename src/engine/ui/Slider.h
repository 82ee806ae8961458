#pragma once
// A progress bar: the back art over the whole rect and the fill art over the part given by the
// value, cut (not squashed) at the fraction so its art keeps its shape.
#include <string>

#include "engine/Component.h"

namespace engine {

class Slider : public ComponentBase<Slider> {
 public:
  float minValue = 0, maxValue = 1, value = 0;
  std::string backSprite = "progress_back";
  std::string fillSprite = "progress_fill";

  // (value - min) / (max - min), clamped to 0..1; 0 for an empty range.
  float fraction() const;
};

}  // namespace engine
