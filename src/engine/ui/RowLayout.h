#pragma once
// A row of elements (a board's buttons) laid side by side and centred on the row as a group,
// whichever of them are shown: hiding one closes the gap instead of leaving the rest off-centre.
// Arrange() after changing which are shown; nothing is laid out per frame.
#include "engine/Component.h"

namespace engine {

class RowLayout : public ComponentBase<RowLayout> {
 public:
  float spacing = 0;  // reference pixels between neighbours

  // Places the shown children, in order, each at its own width, on the row's horizontal middle.
  void Arrange();
};

}  // namespace engine
