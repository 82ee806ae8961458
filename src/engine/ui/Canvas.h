#pragma once
// The root of a UI tree. Its rect is the whole screen; its scale factor maps the reference
// resolution the layout was made for to the real window, blending between matching the width
// and matching the height so wide, narrow and portrait screens all keep the layout readable.
// Each frame, before the game's own Update, it delivers the frame's pointer presses to the
// buttons under them (the top-most button of the top-most canvas wins).
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;
class GameObject;
class Scene;

class Canvas : public ComponentBase<Canvas> {
 public:
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;  // 0 = follow the width, 1 = follow the height
  // Instead of the blend above: the largest scale at which the whole reference layout fits on
  // the screen, so a layout made for a wide screen stays whole on a tall phone held upright.
  bool fitInside = false;
  int sortingOrder = 0;             // higher draws later, on top, and gets presses first

  // Screen pixels per reference pixel on the current screen (engine::Screen).
  float scaleFactor() const;
  float ScaleFactorFor(int screenW, int screenH) const;

  int ExecutionOrder() const override { return -1000; }
  void Update() override;

  // The active canvases of a scene in drawing order (sortingOrder, then creation), written into
  // `out` so a caller can reuse its storage from frame to frame.
  static void SortedCanvases(const Scene& scene, std::vector<Canvas*>& out);
  // The button a press at this screen point goes to, or nullptr.
  static Button* ButtonAt(const Scene& scene, Vector2 screenPoint, int screenW, int screenH);
};

}  // namespace engine
