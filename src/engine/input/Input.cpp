#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  tap_ = injected_;
  injected_ = false;
  presses_.clear();  // keeps its capacity: no allocation per frame
}

void Input::Reset() {
  tap_ = false;
  injected_ = false;
  presses_.clear();
}

}  // namespace engine
