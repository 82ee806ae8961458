#pragma once
// A row of elements (a board's buttons, the gift slots) laid side by side and centred on the row
// as a group, whichever of them are shown: hiding one closes the gap instead of leaving the rest
// off-centre. With `perLine` set, the shown elements wrap onto lines of that many, stacked from
// the top and centred on the row's middle as a block (a tall screen's grid of what a wide one
// shows in one line). Arrange() after changing which are shown or `perLine`; nothing is laid out
// per frame.
#include "engine/Component.h"

namespace engine {

class RowLayout : public ComponentBase<RowLayout> {
 public:
  float spacing = 0;      // reference pixels between neighbours on a line
  int perLine = 0;        // elements on a line; 0: all on one, at whatever height each has
  float lineSpacing = 0;  // reference pixels between lines

  // Places the shown children, in order, each at its own size, on the row's horizontal middle
  // (and with `perLine`, line by line about its vertical middle).
  void Arrange();
};

}  // namespace engine
