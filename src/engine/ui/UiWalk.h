#pragma once
// Walks a canvas's UI tree in drawing order (an element before its children, siblings in order)
// with each element's screen rect. Hidden objects are skipped with everything under them, and so
// are nested canvases, which are drawn (and take presses) as canvases of their own.
// Both the renderer and the press delivery use this, so what is clickable is exactly what is drawn.
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace ui_walk_detail {
template <class Visit>
void Children(const GameObject& parent, const UiRect& parentRect, const UiRect& canvasRect, float scale,
              Visit& visit) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    const GameObject* child = parent.GetChild(i);
    if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
    const RectTransform* rt = child->GetComponent<RectTransform>();
    const UiRect rect = rt ? rt->PlaceIn(parentRect, scale) : canvasRect;
    visit(*child, rect);
    Children(*child, rect, canvasRect, scale, visit);
  }
}
}  // namespace ui_walk_detail

// visit(const GameObject& element, const UiRect& screenRect) for the canvas object and every
// visible element under it. The caller checks that the canvas itself is active.
template <class Visit>
void WalkCanvas(const Canvas& canvas, int screenW, int screenH, Visit&& visit) {
  const UiRect screen{0, 0, static_cast<float>(screenW), static_cast<float>(screenH)};
  const GameObject& root = *canvas.gameObject();
  visit(root, screen);
  ui_walk_detail::Children(root, screen, screen, canvas.ScaleFactorFor(screenW, screenH), visit);
}

}  // namespace engine
