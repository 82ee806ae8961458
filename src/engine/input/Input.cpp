#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  tap_ = injected_;
  injected_ = false;
  pointerTaps_ = 0;
  back_ = false;
  arrowX_ = 0;
  confirm_ = false;
  back_ = injectedBack_;
  backUsed_ = false;
  injectedBack_ = false;
  presses_.clear();  // keeps its capacity: no allocation per frame
  for (Vector2 press : injectedPresses_) AddPointerPress(press);
  injectedPresses_.clear();
}

void Input::Reset() {
  tap_ = false;
  injected_ = false;
  pointerTaps_ = 0;
  back_ = false;
  arrowX_ = 0;
  confirm_ = false;
  backUsed_ = false;
  injectedBack_ = false;
  presses_.clear();
  injectedPresses_.clear();
}

}  // namespace engine
