#pragma once
// A widget's rectangle on the screen, in pixels: origin at the top-left corner, y down (the way
// SDL and pointer positions count).

namespace engine {

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // Whether the two share some area (touching edges do not).
  bool Overlaps(const UiRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  // Whether `o` lies wholly inside this rect.
  bool Holds(const UiRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
