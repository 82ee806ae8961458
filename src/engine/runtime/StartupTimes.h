#pragma once
// Where the time to the first frame goes: the start-up marks the end of each of its phases, and
// --stats prints them as "startup_ms=TOTAL phase=MS ...", each phase's own share, measured from
// the first mark (the start of the command line; the dynamic loader's work before it is not in it).
#include <string>

namespace engine {

class StartupTimes {
 public:
  // Starts the clock (the program's first step).
  static void Begin();
  // Ends the phase `name` (a literal) now; marks before Begin or after the first frame are ignored.
  static void Mark(const char* name);
  // Called once the first frame is on screen: the last mark, named "first_frame".
  static void FirstFrameShown();
  static double TotalMs();
  static std::string Summary();
};

}  // namespace engine
