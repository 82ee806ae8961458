#include "server/verify/Verifier.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Time.h"
#include "server/common/Reasons.h"
#include "server/common/Ticket.h"
#include "server/verify/RunReplay.h"

namespace server {

Verdict Judge(const RunState& run, const std::string& runId, const Settings& settings) {
  Verdict v;
  const nlohmann::json log = nlohmann::json::parse(run.log, nullptr, false);
  if (!log.is_object()) return {false, reasons::kMalformed, 0, 0};
  // The service checked the ticket when the log came; checked again here against the run's own
  // record, so that nothing but a ticket this service signed for this run and player passes.
  const auto ticket = CheckTicket(log.value("ticket", ""), settings.key, run.submittedMs, settings.ticketLifetimeMs);
  if (!ticket.ticket) return {false, ticket.reason, 0, 0};
  if (ticket.ticket->playerId != run.player) return {false, reasons::kTicketOtherPlayer, 0, 0};
  if (ticket.ticket->runId != runId || ticket.ticket->seed != run.seed) return {false, reasons::kTicketOtherRun, 0, 0};
  const std::string version = log.value("version", "");
  if (!(settings.versions.empty() ? IsKnownVersion(version) : settings.versions.count(version) > 0)) return {false, reasons::kUnknownVersion, 0, 0};
  if (!IsKnownLevelHash(run.level, log.value("level_hash", ""))) return {false, reasons::kUnknownLevelHash, 0, 0};

  // The level's random numbers come from the seed in the inputs: it must be the ticket's, or a
  // player could search for a kind one.
  const auto& inputs = log.value("inputs", nlohmann::json::object());
  if (!inputs.is_object() || !inputs.contains("seed") || !inputs["seed"].is_number_unsigned() ||
      inputs["seed"].get<uint64_t>() != run.seed)
    return {false, reasons::kSeedMismatch, 0, 0};

  // A log cannot come back sooner after its ticket than the run takes to play, less a little
  // for a device clock that runs fast. The log's own length is checked before the replay (a
  // flood of quick forgeries costs no replays), the replayed game time after it.
  const auto tooFast = [&](int64_t gameMs) {
    const int64_t slack = settings.timingSlackMs + static_cast<int64_t>(gameMs * settings.timingSlackFraction);
    return !settings.relaxTiming && run.submittedMs - run.issuedMs < gameMs - slack;
  };
  constexpr auto kStepMs = static_cast<int64_t>(engine::Time::kFixedDeltaTime * 1000 + 0.5);
  if (inputs.contains("steps") && inputs["steps"].is_number_unsigned() &&
      tooFast(static_cast<int64_t>(std::min<uint64_t>(inputs["steps"].get<uint64_t>(), 1'000'000'000)) * kStepMs))
    return {false, reasons::kTooFast, 0, 0};

  const ReplayVerdict replay = ReplayRunLog(run.log);
  v.gameMs = static_cast<int64_t>(replay.gameSeconds * 1000.0);
  if (!replay.ok) return {false, std::string(reasons::kReplayFailed) + ": " + replay.reason, 0, v.gameMs};
  if (replay.score != run.claim) return {false, reasons::kScoreDiffers, 0, v.gameMs};
  // The board ranks the run up to its first lost life: the lives a log begins with are the
  // player's word (no service can know what a device held), and with enough of them any long
  // honest run would do. Up to the first hit the run plays the same whatever lives it claims.
  // A log that says what its world score was must say what the replay found.
  const auto world = log.find("world_score");
  if (world != log.end() && !(world->is_number_unsigned() && world->get<uint64_t>() == static_cast<uint64_t>(replay.worldScore)))
    return {false, reasons::kWorldScoreDiffers, 0, v.gameMs};
  if (tooFast(v.gameMs)) return {false, reasons::kTooFast, 0, v.gameMs};
  v.verified = true;
  v.score = replay.worldScore;
  return v;
}

Verifier::Verifier(Settings settings) : settings_(std::move(settings)) {
  for (int level : settings_.levels) streams_[StreamKey(level)] = level;
}

void Verifier::Process(Redis& redis, int level, const std::string& entryId, const std::string& runId) {
  const auto run = LoadRun(redis, runId);
  if (!run || run->status != "queued") {
    // Decided already (by a worker that was thought dead), or gone: only the entry is left.
    redis.Command({"XACK", StreamKey(level), kGroup, entryId});
    return;
  }
  const Verdict v = Judge(*run, runId, settings_);
  const FinishOutcome out = FinishRun(redis, runId, *run, entryId, v.verified, v.reason, v.score, v.gameMs, settings_.consumer);
  if (!out.replacedRun.empty()) {
    // The player's earlier best is no longer on the board: its log is kept for a week more
    // (at its old key when an earlier build made it).
    const std::string week = std::to_string(7LL * 24 * 3600 * 1000);
    if (redis.Command({"PEXPIRE", RunKey(out.replacedRun), week}).integer == 0)
      redis.Command({"PEXPIRE", LegacyRunKey(out.replacedRun), week});
  }
  if (out.applied) {
    if (v.verified)
      std::printf("verified %s %lld%s\n", runId.c_str(), static_cast<long long>(v.score), out.newBest ? " best" : "");
    else
      std::printf("rejected %s %s\n", runId.c_str(), v.reason.c_str());
    std::fflush(stdout);
  }
}

size_t Verifier::ProcessEntries(Redis& redis, int level, const RedisReply& entries) {
  size_t done = 0;
  for (const RedisReply& entry : entries.elements) {
    if (entry.elements.size() < 2) continue;
    const std::string& id = entry.elements[0].str;
    const RedisReply& fields = entry.elements[1];
    const std::string runId = fields.Field("run");
    if (fields.IsNil() || runId.empty()) {
      redis.Command({"XACK", StreamKey(level), kGroup, id});  // trimmed away under us: nothing to do
      continue;
    }
    Process(redis, level, id, runId);
    ++done;
  }
  return done;
}

void Verifier::ResumeOwn(Redis& redis) {
  for (const auto& [stream, level] : streams_)
    for (;;) {
      const RedisReply r = redis.Command(
          {"XREADGROUP", "GROUP", kGroup, settings_.consumer, "COUNT", "16", "STREAMS", stream, "0"});
      if (r.IsError()) throw RedisError("XREADGROUP: " + r.str);
      if (r.elements.empty() || r.elements[0].elements.size() < 2 || r.elements[0].elements[1].elements.empty()) break;
      ProcessEntries(redis, level, r.elements[0].elements[1]);
    }
}

size_t Verifier::ClaimIdle(Redis& redis) {
  size_t done = 0;
  for (const auto& [stream, level] : streams_) {
    std::string cursor = "0-0";
    do {
      const RedisReply r = redis.Command({"XAUTOCLAIM", stream, kGroup, settings_.consumer,
                                          std::to_string(settings_.claimIdleMs), cursor, "COUNT", "16"});
      if (r.IsError()) throw RedisError("XAUTOCLAIM: " + r.str);
      if (r.elements.size() < 2) break;
      cursor = r.elements[0].str;
      done += ProcessEntries(redis, level, r.elements[1]);
    } while (cursor != "0-0");
  }
  return done;
}

std::vector<std::string> Verifier::ReadCommand() const {
  std::vector<std::string> command{"XREADGROUP", "GROUP", kGroup, settings_.consumer, "COUNT", "16", "BLOCK", "1000", "STREAMS"};
  for (const auto& entry : streams_) command.push_back(entry.first);
  command.insert(command.end(), streams_.size(), ">");
  return command;
}

void Verifier::Run(const std::atomic<bool>& stop) {
  Redis redis(settings_.redis, 3000);
  auto lastClaim = std::chrono::steady_clock::time_point{};
  const auto claimEvery = std::chrono::milliseconds(std::max<int64_t>(100, settings_.claimIdleMs / 2));
  bool grouped = false;
  while (!stop) {
    try {
      if (!grouped) {
        for (const auto& entry : streams_) EnsureGroup(redis, entry.second);
        grouped = true;
        // After a start or a lost connection: the entries this consumer read and did not
        // finish (a Redis restarted from its AOF gives them back as pending to their reader).
        ResumeOwn(redis);
      }
      if (std::chrono::steady_clock::now() - lastClaim >= claimEvery) {
        ClaimIdle(redis);
        lastClaim = std::chrono::steady_clock::now();
      }
      const RedisReply r = redis.Command(ReadCommand());
      if (r.IsError()) {
        // A Redis that lost its data (no AOF) has no group: make it again.
        if (r.str.rfind("NOGROUP", 0) == 0) grouped = false;
        else throw RedisError("XREADGROUP: " + r.str);
        continue;
      }
      for (const RedisReply& stream : r.elements) {
        if (stream.elements.size() != 2) continue;
        const auto served = streams_.find(stream.elements[0].str);
        if (served != streams_.end()) ProcessEntries(redis, served->second, stream.elements[1]);
      }
    } catch (const RedisError& e) {
      std::fprintf(stderr, "runner-verify: %s; trying again\n", e.what());
      grouped = false;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  }
}

}  // namespace server
