#include "engine/ui/TextField.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace engine {

namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

// The length of the UTF-8 sequence starting at s[i] and its code point; 0 when it is not a
// valid, shortest sequence of a character.
size_t Sequence(std::string_view s, size_t i, uint32_t& cp) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

size_t TextField::Characters(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

void TextField::Type(std::string_view utf8) {
  size_t count = Characters(text_);
  for (size_t i = 0; i < utf8.size() && count < maxCharacters;) {
    uint32_t cp = 0;
    const size_t n = Sequence(utf8, i, cp);
    if (n == 0) {  // a broken byte is skipped, never kept half
      ++i;
      continue;
    }
    if (!IsControl(cp)) {
      text_.append(utf8.substr(i, n));
      ++count;
    }
    i += n;
  }
  Redraw();
}

void TextField::Backspace() {
  if (text_.empty()) return;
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
