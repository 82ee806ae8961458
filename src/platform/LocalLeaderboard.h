#pragma once
// The game services of a machine without a platform account: the local player (the system user)
// is signed in, and every score report is one row (leaderboard, player, score, UTC time) of an
// SQLite file beside the player's record.
//
// No frame ever waits on that file. A report is kept in memory and in the player's record (a
// short list under kPendingKey, saved with the frame that made it) and written by Poll after
// the frame's work, without waiting for another program's lock: while the file is locked, full
// or cannot be opened, the reports wait and later frames try again (opening about once a
// second), and reports still waiting when the game ends are written at its next start. Each
// report carries its own id into its row, so one that reached the file just before the game
// stopped is never written twice. A damaged file is moved aside as the record's is and a fresh
// one started. Callbacks are delivered on the game thread, on a later Poll than the call.
//
// Reads take what they show by index: the ten best, and the player's best, are look-ups; the
// player's rank is a count over every better score, which Poll does in slices (at most 20,000
// rows or 1.5 ms a frame), so even a file of millions of rows costs no frame more than that;
// the board shows the rank when the count is done.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameServices.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PreferenceStore;

class LocalLeaderboard final : public GameServices {
 public:
  // `file` empty: DataFolder()/"leaderboard.sqlite", decided when first needed (after the
  // command line has set the data folder). Reports wait in `record` (the game's record when
  // null); tests give a store of their own.
  explicit LocalLeaderboard(std::filesystem::path file = {}, PreferenceStore* record = nullptr);
  ~LocalLeaderboard() override;
  LocalLeaderboard(const LocalLeaderboard&) = delete;
  LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalUserName() const override { return authenticated_ ? userName_ : std::string(); }
  // A score below 1 is no result and is not recorded: `done` gets false.
  void ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool success)> done) override;
  void ShowLeaderboardUI() override;
  void Poll() override;

  struct Score {
    std::string player;
    int64_t score = 0;
    int64_t reportedUtc = 0;  // seconds since 1970-01-01 UTC
  };
  // The best `limit` reports of a leaderboard, best first (an earlier report first on a tie).
  std::vector<Score> TopScores(std::string_view leaderboardId, int limit);
  // A player's best report and its rank among all reports (1 = the best).
  struct Standing {
    Score best;
    int64_t rank = 0;
  };
  // Asks for a player's standing; `done` gets it on a later Poll, once the rank is counted
  // (nothing when the player has no score there or the file cannot be read). A new request
  // replaces one still being counted, whose `done` is then never called.
  void RequestStanding(std::string_view leaderboardId, std::string_view player,
                       std::function<void(std::optional<Standing>)> done);
  // The same, counted at once, for tests and tools.
  std::optional<Standing> StandingOf(std::string_view leaderboardId, std::string_view player);

  // For a command that only reads (runner scores): the best `limit` reports of `file` (every
  // one when `limit` is negative) handed to `row` one at a time, best first, straight from the
  // file and without changing it, waiting at most `lockWaitMs` for another program's lock.
  // False with the cause in `error` when the file is damaged, locked or cannot be read; a file
  // that is not there holds no scores.
  static bool ReadScores(const std::filesystem::path& file, std::string_view leaderboardId, int64_t limit,
                         int lockWaitMs, const std::function<void(const Score&)>& row, std::string& error);

  // Reports written neither to the file nor yet answered.
  size_t WaitingReports() const { return pending_.size(); }

  // The record key of the reports that wait: one line per report.
  static constexpr std::string_view kPendingKey = "PendingScores";
  // How many Polls pass between two tries to open a file that could not be opened.
  static constexpr int kRetryPolls = 60;
  // How many rows one Poll counts towards a rank at most, and for how long at most.
  static constexpr int kRankRowsPerPoll = 20000;
  static constexpr std::chrono::microseconds kRankSliceTime{1500};

  // The in-game screen the game shows for ShowLeaderboardUI (set by the game's content).
  static inline std::function<void()> showScreen;
  // A report's time as the player reads it: local date and time, "2026-12-23 17:05".
  static std::string LocalTimeText(int64_t utcSeconds);
  // The system user's name: the login name, else $USER, else "Player".
  static std::string SystemUserName();

 private:
  struct Pending {
    std::string id;  // unique to the report; its row carries it
    std::string leaderboardId;
    std::string player;
    int64_t score = 0;
    int64_t reportedUtc = 0;
    std::function<void(bool)> done;  // none for reports taken back from the record
  };
  struct RankCount;
  enum class Outcome { Done, Wait, Damaged };

  bool OpenIfNeeded();
  bool TryOpen(std::string& error, int& code);
  void Close();
  void MoveAsideAndStartFresh(const std::string& error);
  Outcome WritePending(std::string& error, int& code);
  void TakeBackFromRecord();
  void KeepInRecord();
  void StepRank();
  PreferenceStore& Record();
  void SetProblem(std::string problem);

  std::filesystem::path file_;
  PreferenceStore* record_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  int pollsUntilRetry_ = 0;  // while the file cannot be opened
  bool activated_ = false;
  bool authenticated_ = false;
  bool tookBack_ = false;
  std::string userName_;
  std::string problem_;  // logged once when it starts, once when it ends
  std::vector<Pending> pending_;
  std::vector<std::function<void()>> due_;  // callbacks for the next Poll
  std::unique_ptr<RankCount> rank_;
};

}  // namespace platform
