#include "platform/LocalLeaderboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Log.h"
#include "platform/TempFolder.h"

using platform::LocalLeaderboard;

namespace {

class LocalLeaderboardTest : public ::testing::Test {
 protected:
  TempFolder folder;
  LocalLeaderboard board{folder / "leaderboard.sqlite"};

  void SignIn() {
    board.Authenticate(nullptr);
    board.Poll();
  }
  // Reports and delivers; the callback's answer.
  std::optional<bool> Report(int64_t score, const char* id = "high_score") {
    std::optional<bool> answer;
    board.ReportScore(score, id, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer) << "answered inside the call";
    board.Poll();
    return answer;
  }
};

TEST_F(LocalLeaderboardTest, SignInCompletesOnALaterPollNeverInsideTheCall) {
  std::optional<bool> signedIn;
  board.Authenticate([&](bool ok) { signedIn = ok; });
  EXPECT_FALSE(signedIn);
  EXPECT_FALSE(board.IsAuthenticated());
  EXPECT_EQ(board.LocalUserName(), "");
  board.Poll();
  EXPECT_EQ(signedIn, true);
  EXPECT_TRUE(board.IsAuthenticated());
  EXPECT_EQ(board.LocalUserName(), LocalLeaderboard::SystemUserName());
}

TEST_F(LocalLeaderboardTest, ReportsAreRowsListedBestFirstWithThePlayersBestAndRank) {
  SignIn();
  for (int64_t score : {int64_t{600}, int64_t{9000000000}, int64_t{40}, int64_t{600}}) EXPECT_EQ(Report(score), true);
  EXPECT_EQ(Report(5, "another_board"), true);

  const auto top = board.TopScores("high_score", 10);
  ASSERT_EQ(top.size(), 4u);  // one row per report, none merged
  EXPECT_EQ(top[0].score, 9000000000);  // 64-bit scores survive
  EXPECT_EQ(top[1].score, 600);
  EXPECT_EQ(top[3].score, 40);
  EXPECT_EQ(top[0].player, LocalLeaderboard::SystemUserName());
  EXPECT_GT(top[0].reportedUtc, 1700000000);
  EXPECT_EQ(board.TopScores("high_score", 2).size(), 2u);

  const auto standing = board.StandingOf("high_score", LocalLeaderboard::SystemUserName());
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->best.score, 9000000000);
  EXPECT_EQ(standing->rank, 1);
  EXPECT_FALSE(board.StandingOf("high_score", "somebody else"));
}

TEST_F(LocalLeaderboardTest, ScoresOutliveTheProcessAndNamesAreDataNotSql) {
  SignIn();
  EXPECT_EQ(Report(77, "x'); DROP TABLE scores; --"), true);
  LocalLeaderboard reopened{folder / "leaderboard.sqlite"};
  ASSERT_EQ(reopened.TopScores("x'); DROP TABLE scores; --", 10).size(), 1u);
}

TEST_F(LocalLeaderboardTest, WithoutSignInOrAFileAReportFailsAndTheGameGoesOn) {
  EXPECT_EQ(Report(10), false);  // nobody signed in

  std::vector<std::string> log;
  platform::Log::SetCapture(&log);
  LocalLeaderboard unusable{folder.Path()};  // a folder, not a database file
  unusable.Authenticate(nullptr);
  unusable.Poll();
  std::optional<bool> answer;
  unusable.ReportScore(10, "high_score", [&](bool ok) { answer = ok; });
  unusable.Poll();
  platform::Log::SetCapture(nullptr);
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(unusable.TopScores("high_score", 10).empty());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.front().find("cannot open the leaderboard"), std::string::npos);
}

}  // namespace
