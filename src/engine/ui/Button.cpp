/*
 * Runs a button's clicks and derives its look from one timestamp, so no update step is needed to
 * end the pressed state.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

// Grows each axis separately and never shrinks it: a 20 by 20 rect at x 100 with touchSize 44 and
// scale 2 becomes 88 wide from x 66.
UiRect Button::TouchArea(const UiRect& rect, float scale) const {
  const float w = std::max(rect.w, touchSize.x * scale), h = std::max(rect.h, touchSize.y * scale);
  return {rect.x - (w - rect.w) / 2, rect.y - (h - rect.h) / 2, w, h};
}

void Button::RemoveAllListeners() { listeners_.clear(); }

void Button::Click() {
  if (!interactable) return;
  pressedUntil_ = Time::time() + kPressedSeconds;
  // Kept so that a click made from inside a listener hands clicking() back to the outer button.
  const Button* outer = clicking_;
  clicking_ = this;
  if (onAnyClick) Scene::Invoke(*this, "onAnyClick", onAnyClick);
  // A copy: a listener may replace the listeners (a board re-wiring its buttons) mid-click.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) Scene::Invoke(*this, "click listener", listener);
  clicking_ = outer;
}

Button::State Button::state() const {
  if (!interactable) return State::Disabled;
  return Time::time() < pressedUntil_ ? State::Pressed : State::Normal;
}

Color Button::tint() const {
  switch (state()) {
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
    case State::Normal: break;
  }
  return normalColor;
}

}  // namespace engine
