#pragma once
// Everything the service and the workers keep in Redis, and the operations on it that must be
// atomic (each one Lua script, so a process killed between two steps leaves no half-done run).
//
//   player:<id>       hash: name, secret_sha, created_ms
//   secret:<sha256>   the player id of a bearer secret (the secret itself is never stored)
//   run:<id>          hash: player, level, seed, issued_ms, status, reason, claim (the whole
//                     run's score), score (verified: the world score the board ranks),
//                     game_ms, log, body_sha, submitted_ms, decided_by, decided_ms
//   runs              the stream of runs to verify (field "run"), read by the group "verifiers"
//   board:<level>     sorted set: player id -> best verified score
//   board:<level>:runs hash: player id -> the run that made that score
//   rate:<who>:<minute> request counters for the rate limits
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/common/Redis.h"

namespace server {

inline constexpr const char* kStream = "runs";
inline constexpr const char* kGroup = "verifiers";

std::string PlayerKey(const std::string& id);
std::string RunKey(const std::string& id);
std::string BoardKey(int level);
std::string BoardRunsKey(int level);
// Boards are named as the game names its leaderboards: "high_score" for level 1,
// "high_score_level3" for level 3.
std::string BoardName(int level);
std::optional<int> LevelOfBoard(const std::string& name);

int64_t NowMs();

// The consumer group, made once (and again after Redis lost its data).
void EnsureGroup(Redis& redis);

// A run's state as GET /v1/runs/{id} tells it.
struct RunState {
  std::string player, status, reason, log;
  int level = 0;
  int64_t issuedMs = 0, submittedMs = 0, gameMs = 0;
  int64_t score = 0;  // verified: what the board ranks (the score up to the first lost life); else the claim
  int64_t claim = 0;  // the whole run's score the log claimed (the replay's, once verified)
  uint64_t seed = 0;
};
std::optional<RunState> LoadRun(Redis& redis, const std::string& runId);

// PUT /v1/runs/{id}: records the log, and queues it for the workers or rejects it at once.
struct SubmitOutcome {
  enum class Kind { Missing, OtherPlayer, Accepted, Repeated, Used } kind;
  std::string status, reason;  // the run's status after the call (Accepted, Repeated)
  bool refusedAtOnce = false;  // rejected by the service itself, without a replay
};
SubmitOutcome SubmitRun(Redis& redis, const std::string& runId, const std::string& player, const std::string& body,
                        int64_t claim, int64_t nowMs, const std::string& reasonIfRejected);

// A worker's verdict. Writes it, puts a verified score on the board when it is the player's
// best, and acknowledges the stream entry, all at once; a run that is no longer queued (another
// worker got there first) is only acknowledged. Returns the run that the new best replaced,
// if any, so that its log can be let go.
struct FinishOutcome {
  bool applied = false;        // false: the run had already been decided
  bool newBest = false;
  std::string replacedRun;
};
FinishOutcome FinishRun(Redis& redis, const std::string& runId, const RunState& run, const std::string& entryId,
                        bool verified, const std::string& reason, int64_t score, int64_t gameMs,
                        const std::string& worker);

}  // namespace server
