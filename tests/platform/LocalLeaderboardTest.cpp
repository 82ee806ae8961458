#include "platform/LocalLeaderboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"

namespace fs = std::filesystem;
using platform::LocalLeaderboard;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Another program's hold on the file: a write lock, as a second writer or a backup tool takes.
class OtherProgramsLock {
 public:
  explicit OtherProgramsLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~OtherProgramsLock() { Release(); }
  bool Locked() const { return locked_; }
  void Release() {
    if (db_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
  bool locked_ = false;
};

class LocalLeaderboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Log::SetCapture(&log);
    ASSERT_TRUE(record.Open(folder / "record.sqlite"));
  }
  void TearDown() override {
    platform::Log::SetCapture(nullptr);
    platform::Log::SetQuiet(false);
  }

  // A frame's end as the game has it: the record is saved, then the board polled.
  void Frame(LocalLeaderboard& on) {
    record.Flush();
    on.Poll();
  }
  void SignIn(LocalLeaderboard& on) {
    on.Authenticate(nullptr);
    Frame(on);
  }
  // Reports and delivers; the callback's answer.
  std::optional<bool> Report(int64_t score, const char* id = "high_score") {
    std::optional<bool> answer;
    board.ReportScore(score, id, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer) << "answered inside the call";
    Frame(board);
    return answer;
  }
  std::vector<int64_t> Listed(LocalLeaderboard& from) {
    std::vector<int64_t> scores;
    for (const auto& s : from.TopScores("high_score", 100)) scores.push_back(s.score);
    return scores;
  }

  TempFolder folder;
  fs::path file = folder / "leaderboard.sqlite";
  platform::PreferenceStore record;
  std::vector<std::string> log;
  LocalLeaderboard board{file, &record};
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
  SignIn(board);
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
  EXPECT_FALSE(record.HasKey(LocalLeaderboard::kPendingKey)) << "nothing waits once written";
}

TEST_F(LocalLeaderboardTest, ScoresOutliveTheProcessAndNamesAreDataNotSql) {
  SignIn(board);
  EXPECT_EQ(Report(77, "x'); DROP TABLE scores; --"), true);
  LocalLeaderboard reopened{file, &record};
  ASSERT_EQ(reopened.TopScores("x'); DROP TABLE scores; --", 10).size(), 1u);
}

TEST_F(LocalLeaderboardTest, AScoreOfZeroIsNeitherReportedNorListed) {
  EXPECT_EQ(Report(10), false) << "nobody signed in";
  SignIn(board);
  EXPECT_EQ(Report(0), false);
  EXPECT_EQ(Report(-5), false);
  EXPECT_EQ(Report(30), true);
  // A zero that an older game wrote stays in the file but is no result.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "INSERT INTO scores (leaderboard, player, score, reported_utc) VALUES ('high_score', 'old', 0, 1)",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(Listed(board), (std::vector<int64_t>{30}));
  std::vector<int64_t> read;
  std::string error;
  ASSERT_TRUE(LocalLeaderboard::ReadScores(file, "high_score", -1, 0,
                                           [&](const LocalLeaderboard::Score& s) { read.push_back(s.score); }, error));
  EXPECT_EQ(read, (std::vector<int64_t>{30}));
}

// A locked file costs no frame a wait: the reports wait in memory and in the record, and the
// first frame after the lock is gone writes each of them once.
TEST_F(LocalLeaderboardTest, ALockedFileMakesReportsWaitWithoutStallingAFrame) {
  SignIn(board);
  OtherProgramsLock lock(file);
  ASSERT_TRUE(lock.Locked());
  std::vector<bool> answers;
  // Not a speed measurement: a board that waits for the lock at all spends its whole wait in
  // every one of these frames (seconds in all), one that does not spends microseconds.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 30; ++frame) {
    if (frame % 5 == 0) board.ReportScore(100 + frame, "high_score", [&](bool ok) { answers.push_back(ok); });
    Frame(board);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(answers.empty()) << "no answer while they wait";
  EXPECT_EQ(board.WaitingReports(), 6u);
  EXPECT_THAT(record.GetString(LocalLeaderboard::kPendingKey), HasSubstr("\t125\t"));
  EXPECT_THAT(log, ElementsAre(HasSubstr("they wait and are written once it can be")));

  lock.Release();
  Frame(board);
  EXPECT_EQ(answers, std::vector<bool>(6, true));
  EXPECT_EQ(Listed(board), (std::vector<int64_t>{125, 120, 115, 110, 105, 100}));
  EXPECT_EQ(board.WaitingReports(), 0u);
  EXPECT_FALSE(record.HasKey(LocalLeaderboard::kPendingKey));
  EXPECT_THAT(log.back(), HasSubstr("works again"));
}

// The game ends while the file is locked: the reports are in the record and reach the file at
// the next start. One that reached the file before the record learnt of it is not written twice.
TEST_F(LocalLeaderboardTest, ReportsWaitingWhenTheGameEndsAreWrittenOnceAtTheNextStart) {
  {
    LocalLeaderboard first{file, &record};
    SignIn(first);
    OtherProgramsLock lock(file);
    first.ReportScore(700, "high_score", nullptr);
    first.ReportScore(300, "high_score", nullptr);
    Frame(first);
    ASSERT_EQ(first.WaitingReports(), 2u);
  }
  record.Close();  // the game's exit
  ASSERT_TRUE(record.Open(folder / "record.sqlite"));
  const std::string waiting = record.GetString(LocalLeaderboard::kPendingKey);
  ASSERT_FALSE(waiting.empty());
  {
    LocalLeaderboard second{file, &record};
    SignIn(second);
    Frame(second);
    EXPECT_EQ(Listed(second), (std::vector<int64_t>{700, 300}));
  }
  // Killed after writing the rows but before the record was saved: the list is still there.
  record.SetString(LocalLeaderboard::kPendingKey, waiting + "garbage line\n");
  LocalLeaderboard third{file, &record};
  SignIn(third);
  Frame(third);
  EXPECT_EQ(Listed(third), (std::vector<int64_t>{700, 300}));
  EXPECT_FALSE(record.HasKey(LocalLeaderboard::kPendingKey));
  EXPECT_THAT(log, testing::Contains(HasSubstr("1 unreadable lines")));
}

// A file that cannot be opened (its folder gone, read-only, full) is tried again about once a
// second, and the reports made meanwhile are all written once it opens.
TEST_F(LocalLeaderboardTest, AFileThatCannotBeOpenedIsTriedAgainAboutOnceASecond) {
  const fs::path later = folder / "not-yet" / "leaderboard.sqlite";
  LocalLeaderboard waiting{later, &record};
  SignIn(waiting);
  for (int i = 1; i <= 15; ++i) waiting.ReportScore(i, "high_score", nullptr);
  Frame(waiting);
  EXPECT_EQ(waiting.WaitingReports(), 15u);
  EXPECT_THAT(log, ElementsAre(HasSubstr("cannot open the leaderboard")));

  fs::create_directory(later.parent_path());
  int frames = 0;
  while (waiting.WaitingReports() > 0 && frames < 2 * LocalLeaderboard::kRetryPolls) {
    Frame(waiting);
    ++frames;
  }
  EXPECT_LE(frames, LocalLeaderboard::kRetryPolls);
  EXPECT_GT(frames, 1) << "not tried every frame";
  EXPECT_EQ(waiting.TopScores("high_score", 100).size(), 15u);
  EXPECT_THAT(log.back(), HasSubstr("works again"));
}

// The rank is a count over every better score: done a slice per frame, answered when complete.
TEST_F(LocalLeaderboardTest, TheRankIsCountedOverLaterFramesAndThenAnswered) {
  SignIn(board);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)"
               " INSERT INTO scores (leaderboard, player, score, reported_utc) SELECT 'high_score', 'rival', 1000 + i, 1 FROM n",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(Report(500), true);
  EXPECT_EQ(Report(400), true);

  std::optional<std::optional<LocalLeaderboard::Standing>> answer;
  board.RequestStanding("high_score", board.LocalUserName(), [&](auto standing) { answer = standing; });
  int frames = 0;
  while (!answer && frames < 100) {
    Frame(board);
    ++frames;
  }
  ASSERT_TRUE(answer && *answer);
  EXPECT_EQ((*answer)->best.score, 500);
  EXPECT_EQ((*answer)->rank, 50001);
  EXPECT_GE(frames, 3) << "50,000 better scores take more than one slice";
  EXPECT_EQ(board.StandingOf("high_score", board.LocalUserName())->rank, 50001);

  // A report made while the count runs waits for it, then is written.
  answer.reset();
  board.RequestStanding("high_score", board.LocalUserName(), [&](auto standing) { answer = standing; });
  std::optional<bool> reported;
  board.ReportScore(600, "high_score", [&](bool ok) { reported = ok; });
  for (int i = 0; i < 100 && !reported; ++i) Frame(board);
  EXPECT_TRUE(answer);
  EXPECT_EQ(reported, true);
}

}  // namespace
