#pragma once
// Run logs for the tests: a log the client would send for an opened run.
#include "server/tests/ServerFixture.h"

namespace servertest {

// The level hash and version the game's replay knows for `level`.
std::string KnownLevelHash(int level);
std::string KnownVersion();

// A log of `run` on `level` claiming `score`, with the given inputs (an empty log if none).
json LogFor(const OpenedRun& run, int level, int64_t score, json inputs = json::object());
// Inputs of a played run; different `variant`s play differently.
json SomeInputs(int variant);
// Moves one tap of the inputs a little later.
void MoveOneTap(json& inputs);
// A log that claims what the game's replay of these inputs scores.
json HonestLog(const OpenedRun& run, int level, json inputs);

}  // namespace servertest
