#include "server/tests/TestRuns.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "BuildInfo.h"
#include "core/LevelRun.h"
#include "engine/Trace.h"
#include "engine/audio/Audio.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "replay/Replay.h"
#include "server/verify/RunReplay.h"

namespace servertest {

std::string KnownLevelHash(int level) { return replay::KnownLevelHash(level).value_or(""); }
std::string KnownVersion() { return RUNNER_VERSION; }

json LogFor(const OpenedRun& run, int level, int64_t score, json inputs) {
  if (inputs.is_object() && inputs.empty()) inputs = SomeInputs(run, 0);
  return {{"ticket", run.ticket}, {"level", level},   {"level_hash", KnownLevelHash(level)},
          {"version", KnownVersion()}, {"inputs", std::move(inputs)}, {"score", score}};
}

json SomeInputs(const OpenedRun& run, int variant) {
  // Taps every so often once the countdown is over (taps before it are not taken); the run
  // ends where the level ends it, or after 30 s of steps.
  constexpr int kSteps = 1500;
  json taps = json::array();
  for (int i = 0, step = 160 + variant; i < 40 && step < kSteps; ++i, step += 23 + variant % 17) taps.push_back(step);
  return {{"seed", run.seed}, {"lives", 1}, {"steps", kSteps}, {"taps", taps}, {"presses", json::array()}};
}

bool MoveOneTap(json& log) {
  const int64_t claim = log["score"];
  for (size_t i = 0; i < log["inputs"]["taps"].size(); ++i) {
    json moved = log;
    moved["inputs"]["taps"][i] = moved["inputs"]["taps"][i].get<int64_t>() + 9;  // taps stand 23 or more apart
    const auto replayed = Replayed(moved);
    if (replayed.ok && replayed.score != claim) {
      log = std::move(moved);
      return true;
    }
  }
  return false;
}

server::ReplayVerdict Replayed(const json& log) {
  // The replay here is the workers' own, set up as runner-verify sets it up, one at a time.
  static std::mutex one;
  static std::once_flag headless;
  const std::lock_guard lock(one);
  std::call_once(headless, [] {
    platform::Log::SetQuiet(true);
    engine::Audio::UseNull();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  });
  return server::ReplayRunLog(log.dump());
}

json HonestLog(const OpenedRun& run, int level, json inputs) {
  json log = LogFor(run, level, 0, std::move(inputs));
  auto replayed = Replayed(log);
  if (!replayed.ok) {
    // The run ended before the inputs did (the character was hit): a real log stops there.
    const int64_t end = static_cast<int64_t>(replayed.gameSeconds / 0.02 + 0.5);
    json taps = json::array();
    for (const auto& t : log["inputs"]["taps"])
      if (t.get<int64_t>() < end) taps.push_back(t);
    log["inputs"]["taps"] = taps;
    log["inputs"]["steps"] = end;
    replayed = Replayed(log);
  }
  if (!replayed.ok) throw std::runtime_error("the test run does not replay: " + replayed.reason);
  log["score"] = replayed.score;
  return log;
}

namespace {
// The steps at which a replay of `log` lost a life: the character's hit says "lives N" as it
// happens, within the step that LevelRun counts.
std::vector<int64_t> HitSteps(const json& log) {
  std::vector<int64_t> steps;
  engine::Trace::SetSink([&](const std::string& line) {
    if (line.find(" lives ") != std::string::npos) steps.push_back(LevelRun::Steps());
  });
  Replayed(log);
  engine::Trace::SetSink(nullptr);
  return steps;
}
}  // namespace

json ManyLivesLog(const OpenedRun& run, int level, int lives, int continues) {
  json log = LogFor(run, level, 0, SomeInputs(run, 0));
  log["inputs"]["lives"] = lives;
  log["inputs"]["steps"] = 6000;  // two minutes: room for every continue
  json& inputs = log["inputs"];
  for (int k = 0; k <= continues; ++k) {
    const std::vector<int64_t> hits = HitSteps(log);
    const int64_t after = inputs["presses"].empty() ? 0 : inputs["presses"].back()["step"].get<int64_t>();
    const auto next = std::find_if(hits.begin(), hits.end(), [&](int64_t h) { return h > after; });
    if (next == hits.end()) break;  // no more hits in the time left: the run ends as it is
    if (k == 0) {
      // The taps were for the first life; after it the character runs on untapped.
      json taps = json::array();
      for (const auto& t : inputs["taps"])
        if (t.get<int64_t>() < *next) taps.push_back(t);
      inputs["taps"] = taps;
    }
    // Answered at the step after the hit, as the game logs a press on the continue board.
    inputs["presses"].push_back({{"step", *next}, {"action", k < continues ? "continue" : "give_up"}});
  }
  return HonestLog(run, level, inputs);
}

}  // namespace servertest
