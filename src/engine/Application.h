#pragma once
// Asking the program to end: the frame loop stops after the frame in which Quit was called.
// Game code (a scripted run that is over), the window's close button and the stop signals all
// come through here; Quit is safe to call from a signal handler.
#include <csignal>

namespace engine {

class Application {
 public:
  static void Quit() { quit_ = 1; }
  static bool quitRequested() { return quit_ != 0; }
  static void ClearQuit() { quit_ = 0; }  // a new frame loop starts un-quit

 private:
  static inline volatile std::sig_atomic_t quit_ = 0;
};

}  // namespace engine
