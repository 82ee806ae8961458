#pragma once
// The game services of a machine without a platform account: the local player (the system user)
// is signed in, and every score report is one row (leaderboard, player, score, UTC time) of an
// SQLite file beside the player's record. Reports are written at the end of the frame, all of
// one frame in one transaction, and their callbacks delivered right after, on the game thread.
//
// A file that cannot be opened makes reports fail (with one log line); the game goes on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameServices.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class LocalLeaderboard final : public GameServices {
 public:
  // `file` empty: DataFolder()/"leaderboard.sqlite", decided when first needed (after the
  // command line has set the data folder).
  explicit LocalLeaderboard(std::filesystem::path file = {});
  ~LocalLeaderboard() override;
  LocalLeaderboard(const LocalLeaderboard&) = delete;
  LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override;
  bool IsAuthenticated() const override { return authenticated_; }
  std::string LocalUserName() const override { return authenticated_ ? userName_ : std::string(); }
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
  // A player's best report and its rank among all reports (1 = the best), if any.
  struct Standing {
    Score best;
    int rank = 0;
  };
  std::optional<Standing> StandingOf(std::string_view leaderboardId, std::string_view player);

  // The in-game screen the game shows for ShowLeaderboardUI (set by the game's content).
  static inline std::function<void()> showScreen;
  // A report's time as the player reads it: local date and time, "2026-12-23 17:05".
  static std::string LocalTimeText(int64_t utcSeconds);
  // The system user's name: the login name, else $USER, else "Player".
  static std::string SystemUserName();

 private:
  struct Pending {
    std::string leaderboardId;
    int64_t score;
    std::function<void(bool)> done;
  };
  bool OpenIfNeeded();
  void Close();
  bool WritePending();  // one transaction for all of them

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  bool openFailed_ = false;  // logged once; not retried
  bool activated_ = false;
  bool authenticated_ = false;
  std::string userName_;
  std::vector<Pending> pending_;
  std::vector<std::function<void()>> due_;  // callbacks for the next Poll
};

}  // namespace platform
