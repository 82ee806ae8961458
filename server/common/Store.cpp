/*
 * Names the Redis keys of players, runs and boards, and moves a run through its states. A run is
 * submitted with SubmitRun, which queues it on its board's stream or rejects it, and a queued one
 * is decided by FinishRun. Both work through Lua scripts that test the stored status before they
 * write, so repeated or competing calls cannot decide a run twice. The level in a run id leads to
 * the board's tag, which the keys of one script share. EnsureGroup has to run before a stream can
 * be read through the group.
 */
#include "server/common/Store.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <utility>

#include "core/LevelProgress.h"
#include "server/common/Crypto.h"

namespace server {
namespace {

// How long a decided run stays readable when it is not on a board: a week.
constexpr int64_t kDecidedRunKeepMs = 7LL * 24 * 3600 * 1000;

// Text that is empty or does not start with a number gives 0, because from_chars leaves v alone
// when it fails. So a field the run does not have yet, such as submitted_ms before a log arrives,
// reads as 0.
int64_t ToInt(const std::string& s) {
  int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// KEYS: run, stream (one board's: one slot). ARGV: player, log, body sha, submitted ms, status,
// reason, claim, run id.
const std::string kSubmitScript = R"lua(
if redis.call('EXISTS', KEYS[1]) == 0 then return {'missing'} end
if redis.call('HGET', KEYS[1], 'player') ~= ARGV[1] then return {'other'} end
local status = redis.call('HGET', KEYS[1], 'status')
if status ~= 'issued' then
  if redis.call('HGET', KEYS[1], 'body_sha') == ARGV[3] then
    return {'repeated', status, redis.call('HGET', KEYS[1], 'reason') or '',
            redis.call('HGET', KEYS[1], 'decided_by') or ''}
  end
  return {'used', status, '', ''}
end
redis.call('HSET', KEYS[1], 'status', ARGV[5], 'reason', ARGV[6], 'log', ARGV[2], 'body_sha', ARGV[3],
           'submitted_ms', ARGV[4], 'claim', ARGV[7])
if ARGV[5] == 'queued' then
  redis.call('XADD', KEYS[2], '*', 'run', ARGV[8])
  return {'accepted', ARGV[5], '', ''}
end
redis.call('HSET', KEYS[1], 'decided_by', 'runner-scores', 'decided_ms', ARGV[4])
return {'accepted', ARGV[5], ARGV[6], 'runner-scores'}
)lua";

// KEYS: run, board, board runs, stream (one board's: one slot). ARGV: status, reason, score, game ms, group, entry id,
// player, run id, keep ms, worker, now ms.
const std::string kFinishScript = R"lua(
local applied, best, replaced = 0, 0, ''
if redis.call('HGET', KEYS[1], 'status') == 'queued' then
  applied = 1
  redis.call('HSET', KEYS[1], 'status', ARGV[1], 'reason', ARGV[2], 'score', ARGV[3], 'game_ms', ARGV[4],
             'decided_by', ARGV[10], 'decided_ms', ARGV[11])
  local keep = true
  if ARGV[1] == 'verified' then
    local old = redis.call('ZSCORE', KEYS[2], ARGV[7])
    if not old or tonumber(ARGV[3]) > tonumber(old) then
      best = 1
      keep = false
      redis.call('ZADD', KEYS[2], ARGV[3], ARGV[7])
      replaced = redis.call('HGET', KEYS[3], ARGV[7]) or ''
      redis.call('HSET', KEYS[3], ARGV[7], ARGV[8])
      redis.call('PERSIST', KEYS[1])
    end
  end
  if keep then redis.call('PEXPIRE', KEYS[1], ARGV[9]) end
end
redis.call('XACK', KEYS[4], ARGV[5], ARGV[6])
return {applied, best, replaced}
)lua";

}  // namespace

std::string PlayerKey(const std::string& id) { return "player:" + id; }

std::string NewRunId(int level) {
  char prefix[3];
  // Level 10 becomes "0a". The mask keeps the number to two digits, which with the terminator fill
  // the array exactly.
  std::snprintf(prefix, sizeof prefix, "%02x", static_cast<unsigned>(level) & 0xffu);
  return prefix + RandomHex(15);
}

std::optional<int> LevelOfRunId(const std::string& id) {
  int level = 0;
  // Both of the first two characters must be hex digits, hence the test that parsing stopped right
  // after them: "0a" gives 10, while "0g" stops early and is refused.
  if (id.size() != 32 || std::from_chars(id.data(), id.data() + 2, level, 16).ptr != id.data() + 2) return std::nullopt;
  if (level < 1 || level > levels::kLevelCount) return std::nullopt;
  return level;
}

std::string BoardTag(int level) { return "{b:" + std::to_string(level) + "}"; }
std::string RunKey(const std::string& id) {
  const auto level = LevelOfRunId(id);
  return level ? BoardTag(*level) + ":run:" + id : LegacyRunKey(id);
}
std::string LegacyRunKey(const std::string& id) { return "run:" + id; }
std::string BoardKey(int level) { return BoardTag(level) + ":board"; }
std::string BoardRunsKey(int level) { return BoardTag(level) + ":board-runs"; }
std::string StreamKey(int level) { return BoardTag(level) + ":runs"; }

int MigrateUntaggedBoards(Redis& redis, int levelCount) {
  int renamed = 0;
  for (int level = 1; level <= levelCount; ++level) {
    const std::string old = "board:" + std::to_string(level);
    // For level 3 the pairs are board:3 to {b:3}:board and board:3:runs to {b:3}:board-runs.
    for (const auto& [from, to] : {std::pair{old, BoardKey(level)}, std::pair{old + ":runs", BoardRunsKey(level)}}) {
      // RENAMENX: a tagged board already there (written since) is never overwritten.
      const RedisReply r = redis.Command({"RENAMENX", from, to});
      // An old key that does not exist brings an error reply and a taken target brings 0. Neither
      // counts or stops the loop, so the migration can be run again.
      if (r.type == RedisReply::Type::Integer && r.integer == 1) ++renamed;
    }
  }
  return renamed;
}
std::string BoardName(int level) { return levels::LeaderboardId(level); }

std::optional<int> LevelOfBoard(const std::string& name) {
  // Searching through LeaderboardId itself, rather than parsing the name, keeps this the exact
  // inverse of BoardName.
  for (int level = 1; level <= levels::kLevelCount; ++level)
    if (levels::LeaderboardId(level) == name) return level;
  return std::nullopt;
}

// Wall-clock time, since these values are stored and compared by other processes later, which a
// steady clock does not allow.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void EnsureGroup(Redis& redis, int level) {
  // Starting at "0" hands the group the entries already in the stream, where "$" would skip them.
  // MKSTREAM makes the stream when no run has been queued yet.
  const RedisReply r = redis.Command({"XGROUP", "CREATE", StreamKey(level), kGroup, "0", "MKSTREAM"});
  // BUSYGROUP only says that the group exists, so calling this again does no harm.
  if (r.IsError() && r.str.rfind("BUSYGROUP", 0) != 0) throw RedisError("XGROUP CREATE: " + r.str);
}

std::optional<RunState> LoadRun(Redis& redis, const std::string& runId) {
  RedisReply r = redis.Command({"HGETALL", RunKey(runId)});
  if (r.IsError()) throw RedisError(r.str);
  // A run of an earlier build, whose id may look as if it named a level, is at its old key.
  if (r.elements.empty() && RunKey(runId) != LegacyRunKey(runId)) r = redis.Command({"HGETALL", LegacyRunKey(runId)});
  if (r.IsError()) throw RedisError(r.str);
  // HGETALL answers a missing key with an empty array, not with an error or nil.
  if (r.elements.empty()) return std::nullopt;
  RunState s;
  s.player = r.Field("player");
  s.status = r.Field("status");
  s.reason = r.Field("reason");
  s.log = r.Field("log");
  s.level = static_cast<int>(ToInt(r.Field("level")));
  s.seed = static_cast<uint64_t>(ToInt(r.Field("seed")));
  s.issuedMs = ToInt(r.Field("issued_ms"));
  s.submittedMs = ToInt(r.Field("submitted_ms"));
  s.claim = ToInt(r.Field("claim"));
  // The status decides, not whether the field is there: FinishRun writes a score for rejected runs
  // too.
  s.score = s.status == "verified" ? ToInt(r.Field("score")) : s.claim;
  s.gameMs = ToInt(r.Field("game_ms"));
  return s;
}

SubmitOutcome SubmitRun(Redis& redis, const std::string& runId, const std::string& player, const std::string& body,
                        int64_t claim, int64_t nowMs, const std::string& reasonIfRejected) {
  // A run id that names no board is none this build issued.
  const auto level = LevelOfRunId(runId);
  if (!level) return {SubmitOutcome::Kind::Missing, {}, {}};
  // The script takes a log only while the run is 'issued'. The body's hash lets a client that lost
  // the answer send the same bytes again and get the stored outcome ('repeated'), while different
  // bytes get 'used'. An empty reasonIfRejected queues the run and adds it to the stream; any
  // other text stores it as rejected and decided on the spot.
  const RedisReply r = redis.Script(kSubmitScript, {RunKey(runId), StreamKey(*level)},
                                    {player, body, Sha256Hex(body), std::to_string(nowMs),
                                     reasonIfRejected.empty() ? "queued" : "rejected", reasonIfRejected,
                                     std::to_string(claim), runId});
  // at() throws when a reply has no elements, such as an error from the script, instead of reading
  // past the end.
  const std::string& what = r.elements.at(0).str;
  if (what == "missing") return {SubmitOutcome::Kind::Missing, {}, {}};
  if (what == "other") return {SubmitOutcome::Kind::OtherPlayer, {}, {}};
  const auto kind = what == "accepted"   ? SubmitOutcome::Kind::Accepted
                    : what == "repeated" ? SubmitOutcome::Kind::Repeated
                                         : SubmitOutcome::Kind::Used;
  // The fourth element is the run's decided_by, empty while it is queued, so a resent log still
  // shows who refused it.
  return {kind, r.elements.at(1).str, r.elements.at(2).str, r.elements.at(3).str == "runner-scores"};
}

FinishOutcome FinishRun(Redis& redis, const std::string& runId, const RunState& run, const std::string& entryId,
                        bool verified, const std::string& reason, int64_t score, int64_t gameMs,
                        const std::string& worker) {
  // On a cluster run.level must be the level in runId, or the keys fall under different tags. A
  // score must beat the old one strictly: with a best of 500, another 500 leaves the board alone
  // and its run expires after the keep time. A 700 takes the place, loses the expiry set when the
  // run was opened, and returns the id of the 500 run. The entry is acknowledged in each case, or
  // it would stay pending.
  const RedisReply r = redis.Script(
      kFinishScript, {RunKey(runId), BoardKey(run.level), BoardRunsKey(run.level), StreamKey(run.level)},
      {verified ? "verified" : "rejected", reason, std::to_string(score), std::to_string(gameMs), kGroup, entryId,
       run.player, runId, std::to_string(kDecidedRunKeepMs), worker, std::to_string(NowMs())});
  FinishOutcome out;
  out.applied = r.elements.at(0).integer == 1;
  out.newBest = r.elements.at(1).integer == 1;
  out.replacedRun = r.elements.at(2).str;
  return out;
}

}  // namespace server
