#include "engine/sdl/TextEntryDevice.h"

#include <SDL.h>

namespace engine {

void TextEntryDevice::Begin(const std::string&, int x, int y, int w, int h) {
  SDL_Rect rect{x, y, w, h};
  SDL_SetTextInputRect(&rect);  // the input method's window opens by the field
  SDL_StartTextInput();
}

void TextEntryDevice::End() { SDL_StopTextInput(); }

bool TextEntryDevice::TypesThroughSdl() { return true; }

bool TextEntryDevice::Poll(std::string&, bool&) { return false; }

}  // namespace engine
