#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Screen.h"
#include "engine/sdl/TextEntryDevice.h"
#include "platform/Log.h"

namespace engine {

SdlInput::SdlInput() {
  // SDL turns text input on with the video on a desktop; the game wants it only while a field
  // has the focus (an input method's window otherwise opens over the game).
  SDL_StopTextInput();
  // Gamepads are optional: without them the game still plays by touch, mouse and keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    controllersInitialised_ = true;
  } else {
    platform::Log::Line(std::string("input: no gamepad support: ") + SDL_GetError());
  }
}

SdlInput::~SdlInput() {
  for (int32_t id : controllers_)
    if (SDL_GameController* c = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(c);
  if (controllersInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // the last part of SDL in use: let it release the rest
  }
}

Vector2 SdlInput::ToPixels(uint32_t windowId, int x, int y) {
  // On a high-DPI screen a window point is several pixels; the game draws and lays out in pixels.
  int ww = 0, wh = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &ww, &wh);
  const float sx = ww > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(wh) : 1.0f;
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlInput::FollowTextEntry() {
  if (Input::TextEntryActive() == textEntry_) return;
  textEntry_ = Input::TextEntryActive();
  if (!textEntry_) return TextEntryDevice::End();
  // The candidate list of an input method opens in the lower part of the window, where no field
  // of the game's boards is covered by it.
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetKeyboardFocus()) SDL_GetWindowSize(window, &w, &h);
  TextEntryDevice::Begin(Input::TextEntryStart(), w / 4, h / 2, w / 2, h / 10);
}

void SdlInput::Poll(FrameEvents& events) {
  FollowTextEntry();
  if (textEntry_ && !TextEntryDevice::TypesThroughSdl()) {
    bool submitted = false;
    if (TextEntryDevice::Poll(entryValue_, submitted)) {
      if (!entryValue_.empty() || !submitted) Input::ReplaceText(entryValue_);
      if (submitted) Input::AddConfirm();
      entryValue_.clear();
    }
  }
  const bool typing = textEntry_ && TextEntryDevice::TypesThroughSdl();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (typing) {
      // Keys type: a letter is no tap, no mute and no menu move.
      if (e.type == SDL_TEXTINPUT) {
        Input::AddText(e.text.text);
        Input::SetComposition("");
        continue;
      }
      if (e.type == SDL_TEXTEDITING) {
        Input::SetComposition(e.edit.text);
        continue;
      }
      if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_BACKSPACE) {
          // With a composition open, the input method takes its own backspaces.
          if (Input::Composition().empty()) Input::AddBackspace();
        } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !e.key.repeat && Input::Composition().empty()) {
          Input::AddConfirm();
        } else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !e.key.repeat) {
          Input::AddBack();
        }
        continue;
      }
    }
    switch (e.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events.focusLost = true;
        events.background = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events.background = false;
        break;
      case SDL_WINDOWEVENT:
        // Hidden or minimised counts as sent away too: a browser page that is hidden (another
        // app, the phone's home screen) reports only that.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          events.focusLost = true;
          events.background = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
          events.background = false;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A finger also arrives as a synthetic mouse press; the finger event already counted it.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::AddPointerPress(ToPixels(e.button.windowID, e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        Input::AddPointerPress({e.tfinger.x * static_cast<float>(Screen::width()),
                                e.tfinger.y * static_cast<float>(Screen::height())});
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
          case SDLK_SPACE:
          case SDLK_UP:
            Input::AddTap();
            break;
          case SDLK_LEFT:
          case SDLK_RIGHT:
            Input::AddArrowX(e.key.keysym.sym == SDLK_LEFT ? -1 : 1);  // a menu's selection
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            Input::AddConfirm();
            break;
          case SDLK_m:
            events.toggleMute = true;
            break;
          case SDLK_F11:
            events.toggleFullscreen = true;
            break;
          case SDLK_F12:
            events.takeScreenshot = true;
            break;
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            Input::AddBack();  // pauses a level in play, closes an open overlay
            break;
          default:
            break;
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index here; the removal event gives the instance id.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
          controllers_.push_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)));
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = std::find(controllers_.begin(), controllers_.end(), e.cdevice.which); it != controllers_.end()) {
          if (SDL_GameController* c = SDL_GameControllerFromInstanceID(*it)) SDL_GameControllerClose(c);
          controllers_.erase(it);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) Input::AddTap();
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
