#pragma once
// Placement of a UI element inside its parent's rectangle, in reference pixels (the canvas's
// reference resolution, y up). The canvas turns reference pixels into screen pixels with its
// scale factor, so a layout made for 1920x1080 keeps its proportions on any window.
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public ComponentBase<RectTransform> {
 public:
  Vector2 anchor{0.5f, 0.5f};        // point of the parent rect: (0,0) bottom-left, (1,1) top-right
  Vector2 pivot{0.5f, 0.5f};         // point of this rect that sits on the anchor
  Vector2 anchoredPosition{0, 0};    // offset of the pivot from the anchor, reference pixels, y up
  Vector2 sizeDelta{100, 100};       // size in reference pixels
  // Fill the parent rect instead, inset on each side by sizeDelta (x left and right, y top and
  // bottom) and moved by anchoredPosition. Set sizeDelta to {0,0} to cover the parent exactly.
  bool stretch = false;

  // This element's rect given its parent's screen rect and the canvas scale factor.
  UiRect PlaceIn(const UiRect& parent, float scale) const;
  // A backdrop covers its parent exactly (a board's shade, a screen's dimming): it reaches over
  // the whole screen, under a notch too, while what it holds keeps to the safe area.
  bool IsBackdrop() const {
    return stretch && sizeDelta.x == 0 && sizeDelta.y == 0 && anchoredPosition.x == 0 && anchoredPosition.y == 0;
  }
  // This element's rect on a screen of the given size, through its parents up to the canvas.
  // Parents without a RectTransform count as the whole canvas.
  UiRect ScreenRect(int screenW, int screenH) const;
};

// The rects an element has in the layout: the one it covers, and the one it places its
// children in. They differ for the canvas and its backdrops (the whole screen; the safe area).
struct UiPlacement {
  UiRect covers;
  UiRect holds;
  // A canvas on a screen of that size: all of it, and the part inside the safe area.
  static UiPlacement OfCanvas(int screenW, int screenH);
  // A child (with `rt`, or without a RectTransform: nullptr) of an element placed as `parent`.
  static UiPlacement OfChild(const RectTransform* rt, const UiPlacement& parent, const UiPlacement& canvas, float scale);
};

}  // namespace engine
