#pragma once
// Run logs for the tests: a log the client would send for an opened run.
#include "server/tests/ServerFixture.h"
#include "server/verify/RunReplay.h"

namespace servertest {

// The level hash and version the game's replay knows for `level`.
std::string KnownLevelHash(int level);
std::string KnownVersion();

// A log of `run` on `level` claiming `score`, with the given inputs (SomeInputs(run, 0) if none).
json LogFor(const OpenedRun& run, int level, int64_t score, json inputs = json::object());
// Inputs of a played run on the run's seed; different `variant`s play differently.
json SomeInputs(const OpenedRun& run, int variant);
// Moves one tap of an honest log nine steps later, the first whose move changes the replay's
// score (the claim stays); false when no tap's does.
bool MoveOneTap(json& log);
// The game's replay of a log, in this process (one at a time).
server::ReplayVerdict Replayed(const json& log);
// A log that claims what the game's replay of these inputs scores.
json HonestLog(const OpenedRun& run, int level, json inputs);
// An honest log of a long run that claims `lives` lives and spends them: it plays SomeInputs
// until its first hit, then continues after each of up to `continues` hits (with no more taps,
// so the character runs into the next hazard), and gives up after the last.
json ManyLivesLog(const OpenedRun& run, int level, int lives, int continues);

}  // namespace servertest
