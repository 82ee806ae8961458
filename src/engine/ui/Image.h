#pragma once
// A picture in the UI: the art assets/art/<sprite>.svg drawn into the element's rect, or a plain
// rectangle in `color` when no sprite is set (panels, dimmers).
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Image : public ComponentBase<Image> {
 public:
  std::string sprite;
  Color color;                 // multiplies the art; the fill colour of a plain rectangle
  bool preserveAspect = true;  // fit the art inside the rect, centred, instead of stretching it
};

}  // namespace engine
