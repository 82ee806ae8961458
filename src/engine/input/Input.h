#pragma once
// What the player did this frame, as the game reads it. A left mouse press, a finger touching
// the screen, Space, the Up arrow and a gamepad's A button each count as one tap in the frame
// they happen. Pointer presses also carry a screen position for the widgets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class Input {
 public:
  // Whether the primary pointer was pressed (a tap) during the current frame. A pointer press
  // that a button (or a screen over the game) took is not a tap: it never reaches the character.
  static bool TapDown() { return tap_ || pointerTaps_ > 0; }
  // Pointer presses of this frame with their screen position in pixels (for buttons).
  static const std::vector<Vector2>& PointerPresses() { return presses_; }
  // Whether the player asked to go back this frame (Escape, a phone's back key, the browser's
  // back button): an open overlay closes, a level pauses.
  static bool BackDown() { return back_; }
  static void AddBack() { back_ = true; }
  // The Left (-1) or Right (+1) arrow pressed this frame, 0 for neither: moving a menu's
  // selection by keys. Enter (or the keypad's) chooses it.
  static int ArrowX() { return arrowX_; }
  static bool ConfirmDown() { return confirm_; }
  static void AddArrowX(int step) { arrowX_ = step < 0 ? -1 : 1; }
  static void AddConfirm() { confirm_ = true; }
  // Whoever acts on this frame's back says so: a back nobody used (the home screen with nothing
  // open) is the player leaving, which the browser's page then lets happen.
  static void UseBack() { backUsed_ = true; }
  static bool BackUsed() { return backUsed_; }
  // A back asked for between frames (the browser's back button): counts in the next frame.
  static void InjectBack() { injectedBack_ = true; }
  // A tap made by a script or the autoplay bot: it goes through the same path as a person's
  // and counts in the next frame.
  static void InjectTap() { injected_ = true; }
  // A pointer press made by a script at a screen point: counts in the next frame.
  static void InjectPointerPress(Vector2 screen) { injectedPresses_.push_back(screen); }

  // Text entry: while a text field has the focus, keys type text instead of tapping, muting or
  // moving a menu's selection (Enter still confirms, Escape still goes back). The backend
  // brings up what the platform types with (SDL's text input and its IME on the desktop; on a
  // phone's browser, a page input that opens the phone's keyboard) and delivers here.
  static void StartTextEntry(std::string_view current);  // the field's text as it starts
  static void StopTextEntry();
  static bool TextEntryActive() { return textEntry_; }
  static const std::string& TextEntryStart() { return entryStart_; }
  // This frame's typed text (UTF-8), backspaces, and the whole text when the platform keeps it
  // itself (the page's input gives its value, not keys).
  static const std::string& TextTyped() { return typed_; }
  static int Backspaces() { return backspaces_; }
  static const std::optional<std::string>& TextReplaced() { return replaced_; }
  // The text an input method is composing (Chinese, Japanese, Korean), not yet typed: shown in
  // the field until the method commits it as typed text. Kept across frames.
  static const std::string& Composition() { return composition_; }
  static void AddText(std::string_view utf8) { typed_.append(utf8); }
  static void AddBackspace() { ++backspaces_; }
  static void ReplaceText(std::string text) { replaced_ = std::move(text); }
  static void SetComposition(std::string_view utf8) { composition_.assign(utf8); }
  // Text typed by a script: counts in the next frame.
  static void InjectText(std::string_view utf8) { injectedText_.append(utf8); }

  // --- the frame loop and the input backends ---
  static void BeginFrame();               // clears last frame's input, takes injected taps
  static void AddTap() { tap_ = true; }   // key or gamepad tap without a position
  static void AddPointerPress(Vector2 screen) {
    ++pointerTaps_;
    presses_.push_back(screen);
  }
  // The UI took one of this frame's pointer presses: it is no tap for the game.
  static void ConsumePointerPress() {
    if (pointerTaps_ > 0) --pointerTaps_;
  }
  static void Reset();

 private:
  static inline bool tap_ = false;
  static inline bool injected_ = false;
  static inline int pointerTaps_ = 0;  // pointer presses of this frame no widget took
  static inline bool back_ = false;
  static inline int arrowX_ = 0;
  static inline bool confirm_ = false;
  static inline bool backUsed_ = false;
  static inline bool injectedBack_ = false;
  static inline std::vector<Vector2> presses_;
  static inline bool textEntry_ = false;
  static inline std::string entryStart_, typed_, composition_, injectedText_;
  static inline int backspaces_ = 0;
  static inline std::optional<std::string> replaced_;
  static inline std::vector<Vector2> injectedPresses_;
};

// Window-level happenings the input backend reports to the frame loop.
struct FrameEvents {
  bool quit = false;
  bool focusLost = false;
  // The window went to the background (true) or came back (false) during the poll; the last
  // of them counts. Escape pauses a level too, but leaves this alone.
  std::optional<bool> background;
  bool toggleFullscreen = false;
  bool toggleMute = false;
  bool takeScreenshot = false;  // the frame as drawn is saved into the data folder
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual void Poll(FrameEvents& events) = 0;
};

// Headless input: nothing but the scripted taps the frame loop injects.
class NullInput final : public InputBackend {
 public:
  void Poll(FrameEvents&) override {}
};

}  // namespace engine
