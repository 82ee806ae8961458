#pragma once
// Plays a run log again, headless: no window, no sound, no computer player; the level's own code
// steps through the same physics steps with the log's seed, taps and presses, one step a frame,
// and gives the score the run made. The score service's verify worker and `runner --replay` use
// it.
//
// The replay takes over the process's game state while it runs (the active scene, the record,
// which it switches to memory, the game's clocks): one replay at a time, on the thread that owns
// the game, in a process that is not also playing.
#include <cstdint>
#include <optional>
#include <string>

#include "core/RunLog.h"

namespace replay {

struct ReplayResult {
  bool ok = false;          // the log played through as it says
  int64_t score = 0;        // the score the replay made (also when !ok, where it got that far)
  int64_t worldScore = 0;   // its score up to the first life it lost (what online boards rank)
  double gameSeconds = 0;   // game time the replay took, countdowns and boards included
  std::string reason;       // why not ok; empty when ok
};

struct ReplayOptions {
  // The level text to play; empty: the game's own text of the log's level.
  std::string levelFile;
};

// The game's own level text file of level `level` (an asset path), or empty when there is none.
std::string LevelFileOf(int level);
// LevelHash of the game's own text of level `level`; nullopt when the game has no such level.
std::optional<std::string> KnownLevelHash(int level);

ReplayResult ReplayRun(const RunLog& log, const ReplayOptions& options);
inline ReplayResult ReplayRun(const RunLog& log) { return ReplayRun(log, ReplayOptions{}); }

}  // namespace replay

// The names the score service links against.
using replay::ReplayResult;
using replay::ReplayRun;
