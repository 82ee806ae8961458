#pragma once
// A line of text the player types: a name, say. A press on it (its object's Button) gives it the
// focus, which turns the platform's text entry on (engine::Input): on the desktop the keyboard
// and any input method type into it, on a phone's browser the phone's keyboard comes up. Its
// label shows the text, what an input method is composing (between brackets, not yet part of
// the text) and a caret while it has the focus.
//
// It keeps at most `maxCharacters` characters (code points, not bytes) of valid UTF-8 and drops
// control characters as they are typed; backspace removes one whole character. Enter submits.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class TextLabel;

class TextField : public ComponentBase<TextField> {
 public:
  TextLabel* label = nullptr;  // draws the field's text
  size_t maxCharacters = 24;
  std::function<void()> onSubmit;  // Enter, or a phone keyboard's Done

  void SetText(std::string_view text);  // bounded and cleaned as typed text is
  const std::string& text() const { return text_; }
  void Focus();
  void Blur();
  bool focused() const { return focused_; }

  // Editing as the platform delivers it (Update does this with the frame's input).
  void Type(std::string_view utf8);
  void Backspace();

  void Start() override;
  void Update() override;
  void OnDestroy() override { Blur(); }

  // The number of characters of `text` (valid UTF-8 assumed).
  static size_t Characters(std::string_view text);

 private:
  void Redraw();
  std::string text_, shownComposition_;
  bool focused_ = false;
  bool caretShown_ = false;
};

}  // namespace engine
