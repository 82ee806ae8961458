/*
 * Turns anchors, pivots and offsets into screen rects, working from the canvas down to the
 * element. OfCanvas gives the starting pair of rects, OfChild takes one step from parent to child,
 * and PlacementOf chains those steps by recursion. A backdrop hands its parent's pair on
 * unchanged, while another placed element holds its children in the rect it covers.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiRect RectTransform::PlaceIn(const UiRect& parent, float scale) const {
  // Reference pixels count y up from the parent's bottom edge; screen pixels count y down.
  if (stretch) {
    // The inset is taken off both sides: a parent 200 wide with an inset of 30 at scale 2 leaves
    // 80. An inset too large for the parent gives zero, not a negative size.
    const float w = std::max(0.0f, parent.w - 2 * sizeDelta.x * scale);
    const float h = std::max(0.0f, parent.h - 2 * sizeDelta.y * scale);
    return {parent.x + (parent.w - w) / 2 + anchoredPosition.x * scale,
            parent.y + (parent.h - h) / 2 - anchoredPosition.y * scale, w, h};
  }
  const float w = std::max(0.0f, sizeDelta.x * scale);
  const float h = std::max(0.0f, sizeDelta.y * scale);
  const float pivotX = parent.x + anchor.x * parent.w + anchoredPosition.x * scale;
  // The flip of y: with the parent's top at 0, anchor.y 1 and a position of -50 at scale 1, the
  // pivot lands 50 pixels below the top edge.
  const float pivotY = parent.y + (1 - anchor.y) * parent.h - anchoredPosition.y * scale;
  return {pivotX - pivot.x * w, pivotY - (1 - pivot.y) * h, w, h};
}

UiPlacement UiPlacement::OfCanvas(int screenW, int screenH) {
  const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
  const Screen::Insets in = Screen::SafeInsetsFor(screenW, screenH);
  const UiRect safe{in.left, in.top, std::max(0.0f, w - in.left - in.right), std::max(0.0f, h - in.top - in.bottom)};
  return {{0, 0, w, h}, safe};
}

UiPlacement UiPlacement::OfChild(const RectTransform* rt, const UiPlacement& parent, const UiPlacement& canvas,
                                 float scale) {
  // Without a RectTransform an element counts as the whole canvas.
  if (!rt) return canvas;
  if (rt->IsBackdrop()) return parent;
  const UiRect placed = rt->PlaceIn(parent.holds, scale);
  return {placed, placed};
}

namespace {

// Where `object` sits: the canvas's placement when it has no RectTransform or is the canvas.
UiPlacement PlacementOf(const GameObject* object, const UiPlacement& canvas, float scale) {
  // Ends the recursion; the canvas's own RectTransform, if it has one, is not applied.
  if (!object || object->GetComponent<Canvas>()) return canvas;
  return UiPlacement::OfChild(object->GetComponent<RectTransform>(), PlacementOf(object->parent(), canvas, scale),
                              canvas, scale);
}

}  // namespace

UiRect RectTransform::ScreenRect(int screenW, int screenH) const {
  const UiPlacement canvasPlacement = UiPlacement::OfCanvas(screenW, screenH);
  const GameObject* self = gameObject();
  if (!self) return PlaceIn(canvasPlacement.holds, 1);
  const Canvas* canvas = nullptr;
  for (const GameObject* o = self; o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactorFor(screenW, screenH) : 1.0f;
  // The covered rect is returned, so a backdrop directly on the canvas reports the whole screen.
  return PlacementOf(self, canvasPlacement, scale).covers;
}

}  // namespace engine
