#pragma once
// Reads the player's input from SDL's event queue once a frame: a left click or a finger is a
// press at a screen position (in drawing pixels, so high-DPI screens map right); Space, Up and a
// gamepad's A button are taps. Closing the window quits; losing focus or Escape pauses; F11
// switches fullscreen; F12 takes a screenshot. While a text field has the focus, keys type into
// it instead (Enter and Escape still confirm and go back).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class SdlInput final : public InputBackend {
 public:
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Poll(FrameEvents& events) override;

 private:
  // From the points of the event's window to the drawing pixels the game works in.
  static Vector2 ToPixels(uint32_t windowId, int x, int y);

  // Starts or stops the platform's text input as the game's text entry did (TextEntryDevice).
  void FollowTextEntry();

  bool controllersInitialised_ = false;
  bool textEntry_ = false;  // the platform's text input is on
  std::string entryValue_;  // scratch for the page input's value
  std::vector<int32_t> controllers_;  // instance ids of the gamepads we opened
};

}  // namespace engine
