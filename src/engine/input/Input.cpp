/*
 * BeginFrame replaces the last frame's input with what was injected since, so it must run before
 * new events are added.
 */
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
  // Last frame's text lands in injectedText_, so the clear must follow the swap.
  typed_.swap(injectedText_);
  injectedText_.clear();
  backspaces_ = 0;
  replaced_.reset();
  // Comes after the resets, which would wipe these presses and their tap count.
  for (Vector2 press : injectedPresses_) AddPointerPress(press);
  injectedPresses_.clear();
}

// Drops pending injections too, so none of them reaches the next frame.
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
  StopTextEntry();
  typed_.clear();
  injectedText_.clear();
  backspaces_ = 0;
  replaced_.reset();
}

void Input::StartTextEntry(std::string_view current) {
  textEntry_ = true;
  entryStart_.assign(current);
  composition_.clear();
}

void Input::StopTextEntry() {
  textEntry_ = false;
  composition_.clear();
}

}  // namespace engine
