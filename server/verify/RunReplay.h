#pragma once
// The one step of verification that plays the game: the run log replayed headless with the
// game's own code, and what the game knows of its levels and versions.
#include <cstdint>
#include <string>

namespace server {

struct ReplayVerdict {
  bool ok = false;          // the replay ran to its end
  int64_t score = 0;        // the level's score at that end
  int64_t worldScore = 0;   // its score up to the first life it lost: what the board ranks
  double gameSeconds = 0;   // how long the run took in game time
  std::string reason;       // why not, when !ok
};

// `log` is the run log as the client sent it (its inputs carry the seed, which the worker has
// checked against the ticket's). One replay at a time: it takes over the process's game state.
ReplayVerdict ReplayRunLog(const std::string& log);
bool IsKnownLevelHash(int level, const std::string& levelHash);
bool IsKnownVersion(const std::string& version);

}  // namespace server
