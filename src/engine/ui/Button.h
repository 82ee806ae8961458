#pragma once
// A clickable UI element. A press on it (delivered by its Canvas) or Click() calls its listeners.
// It draws the Image on its own object, tinted by its state: normal, pressed for a moment after
// a click, or disabled (greyed and half transparent) when not interactable.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button : public ComponentBase<Button> {
 public:
  enum class State { Normal, Pressed, Disabled };
  static constexpr float kPressedSeconds = 0.1f;

  bool interactable = true;
  std::string clickSound;  // a name for the game's click hook to play; the widget plays nothing
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  // The least size, in reference pixels, of the area a press lands on, centred on the button's
  // rect: a small icon still takes a fingertip's press (phone platforms ask for 44 points).
  // Zero: the rect itself.
  Vector2 touchSize{0, 0};
  // A button that only chooses what another button acts on (a line of a list, beside the large
  // button that acts on the line chosen): the name of that button. Such a button may be smaller
  // than a fingertip, since a press a little off only changes the choice, in sight; the layout
  // check then asks that the named button be on the same screen and take a fingertip's press.
  std::string selectsFor;

  // The area presses land on, given the button's rect on the screen and the canvas's scale.
  UiRect TouchArea(const UiRect& rect, float scale) const;

  void AddListener(std::function<void()> listener);
  void RemoveAllListeners();
  size_t listenerCount() const { return listeners_.size(); }
  // What a press does: shows the pressed state, calls onAnyClick, then every listener in the
  // order added. Does nothing while the button is not interactable (a greyed-out action stays
  // unavailable to scripts too); a hidden button still acts, since only code can reach it.
  void Click();

  State state() const;
  Color tint() const;  // the colour the state multiplies the Image by

  // Called on every click of every button before its listeners (the game plays its click
  // sound here; clicking() tells which button, for its clickSound).
  static inline std::function<void()> onAnyClick;
  // The button whose click is being delivered, or nullptr outside a click.
  static const Button* clicking() { return clicking_; }

 private:
  std::vector<std::function<void()>> listeners_;
  float pressedUntil_ = -1;
  static inline const Button* clicking_ = nullptr;
};

}  // namespace engine
