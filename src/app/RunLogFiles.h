#pragma once
// The command line's run logs: --run-log FILE writes the log of every level left into FILE, and
// --replay FILE plays a saved log back in the level, in the window (the pause button holds it,
// Escape leaves), with the player's record left untouched.
#include <string>

#include "core/RunLog.h"

namespace app {

// Every level left from now on writes its run log (JSON) over `file`; a log line says so.
void WriteRunLogsTo(const std::string& file);

// Reads and checks a saved run log: its JSON, and that it was played on this game's own text of
// its level (unless `ownLevelFile` names the text it was played on). False with `error`.
bool ReadReplay(const std::string& file, const std::string& ownLevelFile, RunLog& log, std::string& error);

// Once the engine has started: begins watching `log` (content/WatchRun.h: the record takes no
// write of the run's, and is the game's own again once the level is left) as the run `runId`
// of `name` (either may be empty for a file); returns the scene to load.
std::string BeginReplay(const RunLog& log, const std::string& runId = {}, const std::string& name = {});
// Whether the replay has played every step of `log` (or the run is over before): traces
// "replay end score=N steps=S" the first time it is.
bool ReplayPlayedThrough(const RunLog& log);

}  // namespace app
