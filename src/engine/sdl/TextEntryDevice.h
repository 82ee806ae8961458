#pragma once
// What a text field types with, as each platform has it (desktop/ and web/ have one side each).
// On the desktop it is SDL's text input: keys and an input method arrive as SDL_TEXTINPUT and
// SDL_TEXTEDITING events. In the browser a phone shows its keyboard only for a focused input
// of the page: a hidden one is focused, and its value is the field's text.
#include <string>

namespace engine {

class TextEntryDevice {
 public:
  // Text entry begins with the field's `text`; `x`, `y`, `w`, `h` (window pixels) are where the
  // field is, for an input method's candidate list.
  static void Begin(const std::string& text, int x, int y, int w, int h);
  static void End();
  // Whether SDL's text events are the field's text (false: the page's input is, see Poll).
  static bool TypesThroughSdl();
  // The page's input since the last call: its value when it changed, and whether Enter (the
  // keyboard's Go) was pressed in it. False when nothing changed.
  static bool Poll(std::string& value, bool& submitted);
};

}  // namespace engine
