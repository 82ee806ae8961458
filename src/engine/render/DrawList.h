#pragma once
// The frame's world drawing, collected from the scene's sprites and particles, culled to the
// camera's view and sorted into painting order: sortingOrder ascending, then z descending (far
// layers first: balloons at z 150 behind a gate at z 100 behind the play layer at z 0), then
// creation order (sprites before particles when all else is equal). Kept between frames so a
// steady frame allocates nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class Camera;
class Scene;

struct DrawItem {
  std::string_view sprite;  // art name; points into the renderer, valid for the frame
  Vector2 position;         // world point the pivot sits at
  Vector2 size;             // world size as drawn (scale and animation included), positive
  Vector2 rasterSize;       // world size without the animation's scale: what the art is rasterised at
  Vector2 pivot;            // fraction of the size, from the bottom-left, after mirroring
  float rotation = 0;       // degrees, counter-clockwise
  Color color;
  bool flipX = false, flipY = false;
  bool outline = false;     // a thick dark outline round the art
  int sortingOrder = 0;
  float z = 0;
  uint32_t order = 0;
};

// The world rectangle a camera sees.
struct ViewRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  static ViewRect Of(const Camera& camera);
};

class DrawList {
 public:
  void Build(const Scene& scene, const ViewRect& view);
  const std::vector<DrawItem>& items() const { return items_; }
  static bool PaintsBefore(const DrawItem& a, const DrawItem& b);

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
