#pragma once
// The options of the runner program as the command line gives them, and the parser that reads
// them. Kept apart from what the options start so that the parser can be tested and fuzzed on
// its own.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/TesterSession.h"
#include "platform/Clock.h"

namespace app {

struct CommandLineOptions {
  std::optional<std::string> scene;
  std::optional<std::string> level;
  std::optional<std::string> dataDir;
  int width = 1280, height = 720;
  bool fullscreen = false, headless = false, autoplay = false, trace = false, stats = false;
  bool sound = false;  // --sound: a headless run with the sound device
  std::optional<bool> realtime;
  int64_t frames = 0;
  int autoplayErrorMs = 0;  // --autoplay-error
  std::optional<uint64_t> seed;
  std::set<int64_t> taps;
  std::optional<std::string> screenshot;
  std::optional<std::string> runLog;  // --run-log: where each level left writes its run log
  std::optional<std::string> replay;  // --replay: the run log to play back
  std::optional<std::string> scoresUrl;  // --scores-url: the online scores service
  TesterSession session;  // --press, and what --autoplay does outside the level
  bool offline = false;                          // the device reports no internet connection
  bool testStore = false;                        // --test-store: packs sold, paid at once
  std::optional<platform::DateTime> clockStart;  // the wall clock's first reading
  bool help = false, version = false, manPage = false;  // print that instead of playing
};

// Reads argv[1..argc) into `o`, recognising the options of app/OptionTable.h. Returns an error
// message, or an empty string when the options are fine. A number that does not fit is refused
// rather than cut down, and an option's value may be neither empty nor start with "--" (that
// is the next option, given without the value).
std::string ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& o);

}  // namespace app
