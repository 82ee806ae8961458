#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiRect RectTransform::PlaceIn(const UiRect& parent, float scale) const {
  // Reference pixels count y up from the parent's bottom edge; screen pixels count y down.
  if (stretch) {
    const float w = std::max(0.0f, parent.w - 2 * sizeDelta.x * scale);
    const float h = std::max(0.0f, parent.h - 2 * sizeDelta.y * scale);
    return {parent.x + (parent.w - w) / 2 + anchoredPosition.x * scale,
            parent.y + (parent.h - h) / 2 - anchoredPosition.y * scale, w, h};
  }
  const float w = std::max(0.0f, sizeDelta.x * scale);
  const float h = std::max(0.0f, sizeDelta.y * scale);
  const float pivotX = parent.x + anchor.x * parent.w + anchoredPosition.x * scale;
  const float pivotY = parent.y + (1 - anchor.y) * parent.h - anchoredPosition.y * scale;
  return {pivotX - pivot.x * w, pivotY - (1 - pivot.y) * h, w, h};
}

namespace {

// The rect `object` gives its children: its own placed rect, or the whole canvas when it has
// no RectTransform or is the canvas.
UiRect RectOf(const GameObject* object, const UiRect& canvasRect, float scale) {
  if (!object || object->GetComponent<Canvas>()) return canvasRect;
  const auto* rt = object->GetComponent<RectTransform>();
  if (!rt) return canvasRect;
  return rt->PlaceIn(RectOf(object->parent(), canvasRect, scale), scale);
}

}  // namespace

UiRect RectTransform::ScreenRect(int screenW, int screenH) const {
  const UiRect screen{0, 0, static_cast<float>(screenW), static_cast<float>(screenH)};
  const GameObject* self = gameObject();
  if (!self) return PlaceIn(screen, 1);
  const Canvas* canvas = nullptr;
  for (const GameObject* o = self; o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactorFor(screenW, screenH) : 1.0f;
  return RectOf(self, screen, scale);
}

}  // namespace engine
