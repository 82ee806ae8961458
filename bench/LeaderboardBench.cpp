// What a leaderboard report costs. The level only queues the report (ReportScore), which is all
// the frame's own work pays for; the row is written by Poll after the frame's work and the
// record's flush, in one transaction (a WAL append, no sync to disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"

namespace {

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / ("runner-bench-leaderboard-" + std::to_string(::getpid()) + ".sqlite");
}

void Remove(const std::filesystem::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// Queueing the report, as the level does when it is left.
void BM_LeaderboardQueueReport(benchmark::State& state) {
  platform::LocalLeaderboard board(":memory:");
  int64_t score = 0;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) board.ReportScore(++score, GPGSIds::leaderboard_high_score, nullptr);
    state.PauseTiming();
    board.Poll();  // keeps the queue from growing; not what is measured
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_LeaderboardQueueReport)->Unit(benchmark::kMicrosecond);

// Writing one report to the file and answering it, done after the frame's work.
void BM_LeaderboardWriteReport(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  const auto file = BenchFile();
  Remove(file);
  {
    platform::LocalLeaderboard board(file);
    board.Authenticate(nullptr);
    board.Poll();
    int64_t score = 0;
    for (auto _ : state) {
      board.ReportScore(++score, GPGSIds::leaderboard_high_score, [](bool ok) { benchmark::DoNotOptimize(ok); });
      board.Poll();
    }
  }
  Remove(file);
}
BENCHMARK(BM_LeaderboardWriteReport)->Unit(benchmark::kMicrosecond);

}  // namespace
