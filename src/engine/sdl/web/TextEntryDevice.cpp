#include "engine/sdl/TextEntryDevice.h"

#include <emscripten.h>


// A hidden input of the page, focused while a field of the game has the focus: a phone brings
// up its keyboard only for such an element. The game reads its value; Enter in it is a submit.
// The page's keys would otherwise reach SDL too (and type twice): the input stops them there.
EM_JS(void, runner_text_entry_begin, (const char* text), {
  let input = document.getElementById('runner-text-entry');
  if (!input) {
    input = document.createElement('input');
    input.id = 'runner-text-entry';
    input.type = 'text';
    input.maxLength = 64;  // the game keeps the first 24 characters; this bounds the rest
    input.autocomplete = 'off';
    input.setAttribute('autocapitalize', 'words');
    input.setAttribute('enterkeyhint', 'done');
    input.setAttribute('aria-label', 'Name');
    // Kept on the screen (a phone scrolls a far-off input into view) but not seen.
    input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px';
    input.addEventListener('input', () => { input.dataset.changed = '1'; });
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') input.dataset.submitted = '1';
      if (e.key !== 'Escape') e.stopPropagation();
    });
    input.addEventListener('keypress', (e) => e.stopPropagation());
    input.addEventListener('keyup', (e) => { if (e.key !== 'Escape') e.stopPropagation(); });
    document.body.appendChild(input);
  }
  input.value = UTF8ToString(text);
  input.dataset.changed = "";
  input.dataset.submitted = "";
  input.focus();
});

EM_JS(void, runner_text_entry_end, (), {
  const input = document.getElementById('runner-text-entry');
  if (input) input.blur();
});

// Writes the value into `buffer` (whole characters only) when it changed and answers 1, else 0;
// *submitted set.
EM_JS(int, runner_text_entry_poll, (char* buffer, int size, int* submitted), {
  const input = document.getElementById('runner-text-entry');
  if (!input) return 0;
  HEAP32[submitted >> 2] = input.dataset.submitted === '1' ? 1 : 0;
  input.dataset.submitted = "";
  if (input.dataset.changed !== '1') return 0;
  input.dataset.changed = "";
  stringToUTF8(input.value, buffer, size);
  return 1;
});

namespace engine {

void TextEntryDevice::Begin(const std::string& text, int, int, int, int) { runner_text_entry_begin(text.c_str()); }

void TextEntryDevice::End() { runner_text_entry_end(); }

bool TextEntryDevice::TypesThroughSdl() { return false; }

bool TextEntryDevice::Poll(std::string& value, bool& submitted) {
  char buffer[512];
  int sent = 0;
  const bool changed = runner_text_entry_poll(buffer, static_cast<int>(sizeof buffer), &sent) != 0;
  submitted = sent != 0;
  if (changed) value = buffer;
  return changed || submitted;
}

}  // namespace engine
