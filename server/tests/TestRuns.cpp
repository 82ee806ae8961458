#include "server/tests/TestRuns.h"

namespace servertest {

std::string KnownLevelHash(int) { return "test"; }
std::string KnownVersion() { return RUNNER_SERVER_GAME_VERSION; }

json LogFor(const OpenedRun& run, int level, int64_t score, json inputs) {
  return {{"ticket", run.ticket}, {"level", level},   {"level_hash", KnownLevelHash(level)},
          {"version", KnownVersion()}, {"inputs", std::move(inputs)}, {"score", score}};
}

}  // namespace servertest
