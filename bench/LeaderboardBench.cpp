// What a leaderboard report costs. The level only queues the report (ReportScore), which is all
// the frame's own work pays for; the row is written by Poll after the frame's work and the
// record's flush, in one transaction (a WAL append, no sync to disk).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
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
  board.Authenticate(nullptr);
  board.Poll();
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

// --- A leaderboard of a million rows -------------------------------------------------------------
// The player's thousand rows all score below the median: the best of them is under half a
// million better scores, so the rank is a count over half the file.

namespace {

constexpr int kMillion = 1000000;

const std::filesystem::path& MillionRowFile() {
  static const std::filesystem::path file = [] {
    platform::Log::SetQuiet(true);
    const auto path = std::filesystem::temp_directory_path() /
                      ("runner-bench-leaderboard-million-" + std::to_string(::getpid()) + ".sqlite");
    Remove(path);
    {
      platform::LocalLeaderboard board(path);  // the game's own schema and indexes
      board.TopScores(GPGSIds::leaderboard_high_score, 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string me = platform::LocalLeaderboard::SystemUserName();
    const std::string fill =
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kMillion) +
        ") INSERT INTO scores (leaderboard, player, score, reported_utc)"
        " SELECT 'high_score', CASE WHEN i % 1000 = 0 THEN '" + me + "' ELSE 'rival' || (i % 997) END,"
        " CASE WHEN i % 1000 = 0 THEN (i * 7919) % 1000000 ELSE (i * 7919) % 2000000 END + 1, 1700000000 + i"
        " FROM n; COMMIT";
    sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::atexit([] { Remove(MillionRowFile()); });
    return path;
  }();
  return file;
}

// What the frame that opens the in-game board pays: the ten best and the player's best by
// index, and the first slice of the rank count (the rest follows in later frames).
void BM_LeaderboardOpenBoardMillionRows(benchmark::State& state) {
  platform::LocalLeaderboard board(MillionRowFile());
  const std::string me = platform::LocalLeaderboard::SystemUserName();
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.TopScores(GPGSIds::leaderboard_high_score, 10));
    board.RequestStanding(GPGSIds::leaderboard_high_score, me, nullptr);
    board.Poll();
  }
}
BENCHMARK(BM_LeaderboardOpenBoardMillionRows)->Unit(benchmark::kMillisecond);

// One later frame's slice of the rank count.
void BM_LeaderboardRankSliceMillionRows(benchmark::State& state) {
  platform::LocalLeaderboard board(MillionRowFile());
  const std::string me = platform::LocalLeaderboard::SystemUserName();
  bool counting = false;
  int frames = 0, counts = 0;
  for (auto _ : state) {
    if (!counting) {
      state.PauseTiming();
      board.RequestStanding(GPGSIds::leaderboard_high_score, me, [&](auto) {
        counting = false;
        ++counts;
      });
      counting = true;
      state.ResumeTiming();
    }
    board.Poll();
    ++frames;
  }
  if (counts > 0) state.counters["frames_per_rank"] = static_cast<double>(frames) / counts;
}
BENCHMARK(BM_LeaderboardRankSliceMillionRows)->Unit(benchmark::kMillisecond);

// The whole rank counted at once, as the board did in its opening frame before.
void BM_LeaderboardRankAtOnceMillionRows(benchmark::State& state) {
  platform::LocalLeaderboard board(MillionRowFile());
  const std::string me = platform::LocalLeaderboard::SystemUserName();
  for (auto _ : state) benchmark::DoNotOptimize(board.StandingOf(GPGSIds::leaderboard_high_score, me));
}
BENCHMARK(BM_LeaderboardRankAtOnceMillionRows)->Unit(benchmark::kMillisecond);

// runner scores: the best 100 (read 101 to tell there are more), and --all.
void BM_LeaderboardScoresCommandMillionRows(benchmark::State& state) {
  const int64_t limit = state.range(0);
  int64_t rows = 0;
  for (auto _ : state) {
    std::string error;
    platform::LocalLeaderboard::ReadScores(MillionRowFile(), GPGSIds::leaderboard_high_score, limit, 0,
                                           [&](const platform::LocalLeaderboard::Score& s) {
                                             benchmark::DoNotOptimize(s.score);
                                             ++rows;
                                           },
                                           error);
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_LeaderboardScoresCommandMillionRows)->Arg(101)->Arg(-1)->Unit(benchmark::kMillisecond);

}  // namespace
