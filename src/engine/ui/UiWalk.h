#pragma once
// Walks a canvas's UI tree in drawing order (an element before its children, siblings in order)
// with each element's screen rect (the canvas and its backdrops cover the whole screen; the rest
// keeps to the safe area). Hidden objects are skipped with everything under them, and so
// are nested canvases, which are drawn (and take presses) as canvases of their own.
// Both the renderer and the press delivery use this, so what is clickable is exactly what is drawn.
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace ui_walk_detail {
template <class Visit>
void Children(const GameObject& parent, const UiPlacement& placed, const UiPlacement& canvas, float scale,
              Visit& visit) {
  for (size_t i = 0; i < parent.childCount(); ++i) {
    const GameObject* child = parent.GetChild(i);
    if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
    const UiPlacement at = UiPlacement::OfChild(child->GetComponent<RectTransform>(), placed, canvas, scale);
    visit(*child, at.covers);
    Children(*child, at, canvas, scale, visit);
  }
}
}  // namespace ui_walk_detail

// visit(const GameObject& element, const UiRect& screenRect) for the canvas object and every
// visible element under it. The caller checks that the canvas itself is active.
template <class Visit>
void WalkCanvas(const Canvas& canvas, int screenW, int screenH, Visit&& visit) {
  const UiPlacement placed = UiPlacement::OfCanvas(screenW, screenH);
  const GameObject& root = *canvas.gameObject();
  visit(root, placed.covers);
  ui_walk_detail::Children(root, placed, placed, canvas.ScaleFactorFor(screenW, screenH), visit);
}

}  // namespace engine
