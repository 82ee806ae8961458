#pragma once
// Everything the service and the workers keep in Redis, and the operations on it that must be
// atomic (each one Lua script, so a process killed between two steps leaves no half-done run).
//
// Everything one board's runs touch carries the board's hash tag {b:<level>}, so that it lies
// in one Redis Cluster slot and each script, which touches a run, its board and the board's
// stream at once, stays within it (a cluster refuses a script whose keys lie in two slots).
// A run belongs to one board from its ticket on: its id begins with the level (two hex digits).
//
//   {b:<level>}:run:<id>     hash: player, level, seed, issued_ms, status, reason, claim (the
//                            whole run's score), score (verified: the world score the board
//                            ranks), game_ms, log, body_sha, submitted_ms, decided_by, decided_ms
//   {b:<level>}:runs         the stream of the board's runs to verify (field "run"), read by
//                            the group "verifiers"
//   {b:<level>}:board        sorted set: player id -> best verified world score
//   {b:<level>}:board-runs   hash: player id -> the run that made that score
//   player:<id>              hash: name, secret_sha, created_ms (spread by their own ids: read alone)
//   secret:<sha256>          the player id of a bearer secret (the secret itself is never stored)
//   rate:<who>:<minute>      request counters for the rate limits
//
// Earlier builds kept one stream "runs" and untagged keys (run:<id>, board:<level>,
// board:<level>:runs). MigrateUntaggedBoards renames a single Redis's old boards to the tagged
// names, and runs of old ids are still read at run:<id> (a board's best, its log, its status);
// runs open or queued in the old stream at the change are not verified.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/common/Redis.h"

namespace server {

inline constexpr const char* kGroup = "verifiers";

std::string PlayerKey(const std::string& id);
// A new run id of a board: the level in two hex digits, then 30 random ones.
std::string NewRunId(int level);
// The level a run id names (nullopt for an id of an earlier build, whose digits are all random).
std::optional<int> LevelOfRunId(const std::string& id);
// Where a run is kept: under its board's tag, or for an id that names no level its old key.
std::string RunKey(const std::string& id);
std::string LegacyRunKey(const std::string& id);  // run:<id>, as earlier builds kept every run
std::string BoardTag(int level);                  // "{b:<level>}"
std::string BoardKey(int level);
std::string BoardRunsKey(int level);
std::string StreamKey(int level);                 // the board's runs to verify

// Renames the untagged boards of earlier builds (board:<level>, board:<level>:runs) to their
// tagged names, where the tagged ones are not there yet. For one Redis (a cluster starts
// afresh: it refuses a rename across slots); returns how many keys it renamed.
int MigrateUntaggedBoards(Redis& redis, int levelCount);
// Boards are named as the game names its leaderboards: "high_score" for level 1,
// "high_score_level3" for level 3.
std::string BoardName(int level);
std::optional<int> LevelOfBoard(const std::string& name);

int64_t NowMs();

// The consumer group of a board's stream, made once (and again after Redis lost its data).
void EnsureGroup(Redis& redis, int level);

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
