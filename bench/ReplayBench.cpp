// What the score service's worker pays per run: level 1 played through by the computer once
// (its run log kept), then replayed headless, one physics step a frame. The counter "x_real_time"
// is game seconds replayed per second of wall time on one core (the aim is 1,000 or more).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "BenchLevel.h"
#include "core/GameState.h"
#include "core/LevelRun.h"
#include "replay/Replay.h"

namespace {

// The computer plays level 1 to its end board; the log of the run as the level hands it on.
RunLog PlayedLevelOne() {
  std::optional<RunLog> log;
  LevelRun::SetOnFinished([&](const RunLog& finished) { log = finished; });
  engine::Runtime runtime;
  StartLevel(runtime, false, 0);
  // The computer leaves the end board by its home button a second after it opens.
  for (int i = 0; i < 200000 && !log; ++i) runtime.RunFrame();
  LevelRun::SetOnFinished(nullptr);
  engine::SceneManager::Unload();
  return log.value_or(RunLog{});
}

void BM_ReplayLevelOne(benchmark::State& state) {
  const RunLog log = PlayedLevelOne();
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const ReplayResult r = ReplayRun(log);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += r.gameSeconds;
    if (!r.ok || r.score != log.score) state.SkipWithError(("replay differs: " + r.reason).c_str());
  }
  state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_ReplayLevelOne)->Unit(benchmark::kMillisecond);

}  // namespace
