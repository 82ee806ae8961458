#pragma once
// A picture in the UI: the art assets/art/<sprite>.svg drawn into the element's rect, or a plain
// rectangle in `color` when no sprite is set (panels, dimmers).
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image : public ComponentBase<Image> {
 public:
  std::string sprite;
  Color color;                 // multiplies the art; the fill colour of a plain rectangle
  bool preserveAspect = true;  // fit the art inside the rect, centred, instead of stretching it
  // The width of the art's own border, in the art's units, for a picture that frames what is
  // drawn on it (a board's panel): texts in it keep inside that border. 0: frames nothing.
  float frame = 0;

  // Where the art lands in `rect`: all of it when stretched, else the largest rect of the art's
  // shape centred in it.
  UiRect DrawnRect(const UiRect& rect) const;
  // The part of the drawn art inside its border.
  UiRect InsideFrame(const UiRect& rect) const;
};

}  // namespace engine
