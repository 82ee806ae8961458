#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {

// Remembers the frame whose presses were delivered: the first canvas to update delivers them
// for every canvas, so overlapping canvases agree on one top-most button.
struct PressDelivery : SceneService {
  explicit PressDelivery(Scene&) {}
  int64_t deliveredFrame = -1;
};

}  // namespace

float Canvas::ScaleFactorFor(int screenW, int screenH) const {
  if (screenW <= 0 || screenH <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // The layout is made for the part of the screen a notch and a home bar leave clear.
  const Screen::Insets in = Screen::SafeInsetsFor(screenW, screenH);
  const float w = std::max(1.0f, static_cast<float>(screenW) - in.left - in.right);
  const float h = std::max(1.0f, static_cast<float>(screenH) - in.top - in.bottom);
  if (fitInside) {
    const bool portrait = OrientationLayout::IsPortrait(screenW, screenH) && portraitReference.x > 0 && portraitReference.y > 0;
    const Vector2 fit = portrait ? portraitReference : referenceResolution;
    return std::min(w / fit.x, h / fit.y);
  }
  const float logW = std::log(w / referenceResolution.x);
  const float logH = std::log(h / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp(logW + (logH - logW) * match);
}


void Canvas::SortedCanvases(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (Component* c : scene.ComponentsOfType<Canvas>())
    if (c->isActiveAndEnabled()) out.push_back(static_cast<Canvas*>(c));
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

Button* Canvas::ButtonAt(const Scene& scene, Vector2 point, int screenW, int screenH, bool* taken) {
  static std::vector<Canvas*> canvases;  // reused: presses come every few frames
  SortedCanvases(scene, canvases);
  Button* hit = nullptr;
  bool blocked = false;
  // Later in drawing order is on top, so the last button under the point wins.
  for (const Canvas* canvas : canvases) {
    if (canvas->blocksPressesBelow) {
      hit = nullptr;
      blocked = true;
    }
    const float scale = canvas->ScaleFactorFor(screenW, screenH);
    WalkCanvas(*canvas, screenW, screenH, [&](const GameObject& element, const UiRect& rect) {
      auto* button = element.GetComponent<Button>();
      if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
      if (button->TouchArea(rect, scale).Contains(point.x, point.y)) hit = button;
    });
  }
  if (taken) *taken = hit || blocked;
  return hit;
}

bool Canvas::PressPointOf(const Scene& scene, std::string_view name, int screenW, int screenH, Vector2& point) {
  static std::vector<Canvas*> canvases;
  SortedCanvases(scene, canvases);
  bool found = false;
  for (const Canvas* canvas : canvases) {
    if (canvas->blocksPressesBelow) found = false;  // a screen over it: out of a press's reach
    WalkCanvas(*canvas, screenW, screenH, [&](const GameObject& element, const UiRect& rect) {
      if (found || element.name() != name) return;
      const auto* button = element.GetComponent<Button>();
      if (!button || !button->interactable || !button->isActiveAndEnabled()) return;
      point = {rect.x + rect.w / 2, rect.y + rect.h / 2};
      found = true;
    });
  }
  return found;
}

bool Canvas::PressNextFrame(const Scene& scene, std::string_view name) {
  Vector2 point;
  if (!PressPointOf(scene, name, Screen::width(), Screen::height(), point)) return false;
  Input::InjectPointerPress(point);
  return true;
}

void Canvas::Update() {
  const std::vector<Vector2>& presses = Input::PointerPresses();
  if (presses.empty()) return;
  Scene* scene = gameObject()->scene();
  auto& delivery = scene->Service<PressDelivery>();
  if (delivery.deliveredFrame == Time::frameCount()) return;
  delivery.deliveredFrame = Time::frameCount();
  // By index: a listener may add presses (a scripted tap) while we go.
  for (size_t i = 0; i < presses.size(); ++i) {
    bool taken = false;
    Button* button = ButtonAt(*scene, presses[i], Screen::width(), Screen::height(), &taken);
    if (taken) Input::ConsumePointerPress();
    if (button) {
      if (Trace::Enabled()) Trace::Event("press " + button->gameObject()->name());
      button->Click();
    }
  }
}

}  // namespace engine
