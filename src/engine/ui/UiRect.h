#pragma once
// A widget's rectangle on the screen, in pixels: origin at the top-left corner, y down (the way
// SDL and pointer positions count).

namespace engine {

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
