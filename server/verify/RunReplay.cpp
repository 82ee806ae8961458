/*
 * Parses a run log's text, replays it and repacks the result as a verdict, and tells whether a
 * level hash or version is one this build knows.
 */
#include "server/verify/RunReplay.h"

#include "BuildInfo.h"  // the game's version, which its run logs carry
#include "core/RunLog.h"
#include "replay/Replay.h"

namespace server {

ReplayVerdict ReplayRunLog(const std::string& log) {
  RunLog parsed;
  std::string error;
  if (!RunLogFromJson(log, parsed, error)) return {false, 0, 0, 0, "the log cannot be read: " + error};
  const ReplayResult r = replay::ReplayRun(parsed);
  return {r.ok, r.score, r.worldScore, r.gameSeconds, r.reason};
}

bool IsKnownLevelHash(int level, const std::string& levelHash) {
  const auto known = replay::KnownLevelHash(level);
  // A level without a known hash is refused here, before the empty result could be dereferenced.
  return known && *known == levelHash;
}

bool IsKnownVersion(const std::string& version) { return version == RUNNER_VERSION; }

}  // namespace server
