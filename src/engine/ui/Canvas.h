#pragma once
// The root of a UI tree. Its rect is the whole screen; its scale factor maps the reference
// resolution the layout was made for to the real window, blending between matching the width
// and matching the height so wide, narrow and portrait screens all keep the layout readable.
// Each frame, before the game's own Update, it delivers the frame's pointer presses to the
// buttons under them (the top-most button of the top-most canvas wins); a press a button takes
// is no tap for the game.
#include <string_view>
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
  // With fitInside, on a screen taller than wide: the reference the layout fits inside instead
  // (when set), narrower and taller, so a portrait screen's width is used rather than left as
  // bands round a landscape layout shrunk to it. The screen re-flows its rows for that shape
  // (see OrientationLayout).
  Vector2 portraitReference{0, 0};
  int sortingOrder = 0;             // higher draws later, on top, and gets presses first
  // A screen over everything drawn before it (a leaderboard over the game): presses do not
  // reach the buttons of the canvases below it.
  bool blocksPressesBelow = false;

  // Screen pixels per reference pixel on a screen of that size.
  float ScaleFactorFor(int screenW, int screenH) const;

  int ExecutionOrder() const override { return -1000; }
  void Update() override;

  // The active canvases of a scene in drawing order (sortingOrder, then creation), written into
  // `out` so a caller can reuse its storage from frame to frame.
  static void SortedCanvases(const Scene& scene, std::vector<Canvas*>& out);
  // The button a press at this screen point goes to, or nullptr. `taken` (if given) says
  // whether the UI takes the press: a button got it, or a canvas that blocks presses is up.
  static Button* ButtonAt(const Scene& scene, Vector2 screenPoint, int screenW, int screenH, bool* taken = nullptr);
  // Where a pointer press would land on the visible, interactable button whose object is named
  // `name` (the centre of its rect); false when there is none (absent, hidden or disabled).
  static bool PressPointOf(const Scene& scene, std::string_view name, int screenW, int screenH, Vector2& point);
  // Presses that button in the next frame, through the same path as a person's press; false
  // (and nothing pressed) when there is no such visible, interactable button now.
  static bool PressNextFrame(const Scene& scene, std::string_view name);
};

}  // namespace engine
