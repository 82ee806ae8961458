#include "server/tests/TestRuns.h"

#include "server/verify/RunReplay.h"

namespace servertest {

std::string KnownLevelHash(int) { return "test"; }
std::string KnownVersion() { return RUNNER_SERVER_GAME_VERSION; }

json LogFor(const OpenedRun& run, int level, int64_t score, json inputs) {
  return {{"ticket", run.ticket}, {"level", level},   {"level_hash", KnownLevelHash(level)},
          {"version", KnownVersion()}, {"inputs", std::move(inputs)}, {"score", score}};
}

json SomeInputs(int variant) { return json{{"taps", json::array({60 + variant, 200 + 3 * variant})}}; }

void MoveOneTap(json& inputs) { inputs["taps"][0] = inputs["taps"][0].get<int>() + 9; }

json HonestLog(const OpenedRun& run, int level, json inputs) {
  json log = LogFor(run, level, 0, std::move(inputs));
  log["score"] = server::ReplayRunLog(log.dump(), run.seed).score;
  return log;
}

}  // namespace servertest
