/*
 * Holds the text being typed and mirrors it to a label. While focused, Update applies a whole
 * replacement first, then backspaces, then typed text, and submits last, so onSubmit finds the
 * frame's typing already in place. Redraw records the caret and composition it drew, which lets
 * Update skip drawing when neither has changed.
 */
#include "engine/ui/TextField.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "platform/Utf8.h"

namespace engine {

namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

}  // namespace

size_t TextField::Characters(std::string_view text) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é" counts
  // as one.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void TextField::Type(std::string_view utf8) {
  size_t count = Characters(text_);
  // Typing stops at the limit and drops the rest; skipped control characters use up none of it.
  for (size_t i = 0; i < utf8.size() && count < maxCharacters;) {
    uint32_t cp = 0;
    const size_t n = platform::Utf8Sequence(utf8, i, cp);
    if (n == 0) {  // a broken byte is skipped, never kept half
      ++i;
      continue;
    }
    if (!platform::IsControlCharacter(cp)) {
      text_.append(utf8.substr(i, n));
      ++count;
    }
    i += n;
  }
  Redraw();
}

void TextField::Backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the character's first byte, so no half character is left
  // behind.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  text_.erase(end);
  Redraw();
}

void TextField::SetText(std::string_view text) {
  text_.clear();
  Type(text);
}

void TextField::Focus() {
  if (focused_) return;
  focused_ = true;
  Input::StartTextEntry(text_);
  Redraw();
}

void TextField::Blur() {
  // Makes a second Blur harmless, such as the one from OnDestroy on a field that never had the
  // focus.
  if (!focused_) return;
  focused_ = false;
  Input::StopTextEntry();
  Redraw();
}

void TextField::Start() {
  if (auto* button = gameObject()->GetComponent<Button>()) button->AddListener([this] { Focus(); });
  Redraw();
}

void TextField::Update() {
  if (!focused_) return;
  if (const auto& whole = Input::TextReplaced()) SetText(*whole);  // the page's input keeps it
  for (int i = Input::Backspaces(); i > 0; --i) Backspace();
  if (!Input::TextTyped().empty()) Type(Input::TextTyped());
  const bool caret = static_cast<int>(Time::time() / kCaretBlinkSeconds) % 2 == 0;
  // The caret is on for the first half second and off for the next, so a still field is redrawn
  // about twice a second.
  if (caret != caretShown_ || Input::Composition() != shownComposition_) Redraw();
  if (Input::ConfirmDown() && onSubmit) onSubmit();
}

void TextField::Redraw() {
  if (!label) return;
  caretShown_ = focused_ && static_cast<int>(Time::time() / kCaretBlinkSeconds) % 2 == 0;
  shownComposition_ = focused_ ? Input::Composition() : std::string();
  std::string shown = text_;
  if (!shownComposition_.empty()) shown += "[" + shownComposition_ + "]";
  // The caret takes no room when hidden, so the text does not shift as it blinks.
  if (focused_) shown += caretShown_ ? "|" : " ";
  label->SetText(std::move(shown));
}

}  // namespace engine
