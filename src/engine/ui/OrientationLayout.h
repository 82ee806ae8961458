#pragma once
// A screen's second arrangement for tall screens. A screen built for landscape gives the
// canvas's object one of these with `arrange`, which moves its groups and re-flows its rows for
// the screen's orientation (true: taller than wide); it runs when the screen is built, whenever
// the window turns between the two shapes, and for a check that measures the screen at a shape
// (ApplyAll). Nothing is laid out on the frames between.
#include <functional>

#include "engine/Component.h"

namespace engine {

class Scene;

class OrientationLayout : public ComponentBase<OrientationLayout> {
 public:
  static bool IsPortrait(int screenW, int screenH) { return screenH > screenW; }

  // Sets the arrangement and applies it for the screen as it is now.
  void SetArrange(std::function<void(bool portrait)> arrange);
  // Applies the arrangement for a screen of that size, if it is not the one in force.
  void ApplyFor(int screenW, int screenH);
  // ApplyFor on every orientation layout of the scene, shown or not.
  static void ApplyAll(const Scene& scene, int screenW, int screenH);

  // Before the canvases deliver the frame's presses, so a press lands where the button is drawn.
  int ExecutionOrder() const override { return -1100; }
  void Update() override;

 private:
  std::function<void(bool)> arrange_;
  int applied_ = -1;  // -1: none yet; else whether the portrait arrangement is in force
};

}  // namespace engine
