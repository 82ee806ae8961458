/*
 * Runs the scores command in-process on a leaderboard.sqlite in a temporary folder and checks its
 * status, stdout and stderr. The fixture fills the table through plain SQLite, so the command is
 * tested against the file's layout without the game's own writing code. The tests cover a missing
 * file, the limit of a hundred rows, the boards of single levels, and files that are damaged,
 * locked or not regular. A missing file counts as an empty board with status 0, an unreadable one
 * gives 1, and bad arguments give 2.
 */
#include "app/ScoresCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Device.h"
#include "platform/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ScoresCommandTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::Device::SetDataFolder(previous_); }

  int Run(std::vector<std::string> args = {}) {
    // The folder is added after the test's words, so each test names just the arguments it is
    // about.
    args.insert(args.end(), {"--data-dir", folder.Path().string()});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = RunScoresCommand(args);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return rc;
  }
  // A leaderboard with the scores 1..count (and a 0) as the game writes them.
  void Fill(int count) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The recursive query counts from 0 up to count, so Fill(150) inserts 151 rows. It creates the
    // table too, so a second call needs the old file removed first.
    const std::string sql =
        "CREATE TABLE scores (id INTEGER PRIMARY KEY, leaderboard TEXT NOT NULL, player TEXT NOT NULL,"
        " score INTEGER NOT NULL, reported_utc INTEGER NOT NULL, report TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) + ")"
        " INSERT INTO scores (leaderboard, player, score, reported_utc) SELECT 'high_score', 'ann', i, 1 FROM n";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Read while the fixture is built, before a command runs, so that TearDown can put the same
  // folder back.
  std::filesystem::path previous_ = platform::Device::DataFolder();
  TempFolder folder;
  // Must stay below folder, since members are initialised in the order they are declared and this
  // one is made from it.
  std::filesystem::path file = folder / "leaderboard.sqlite";
  std::string out, err;
};

TEST_F(ScoresCommandTest, ListsTheBestHundredUnlessAskedForAllAndNeverAZero) {
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(out, "no scores yet\n");
  EXPECT_FALSE(std::filesystem::exists(file)) << "a command that reads creates nothing";

  Fill(150);
  // With the scores 150 down to 1, place p holds 151 - p: the hundredth is 51, and under --all the
  // last is place 150 with a score of 1.
  EXPECT_EQ(Run(), 0);
  EXPECT_THAT(out, testing::StartsWith("1. 150  ann  "));
  EXPECT_THAT(out, HasSubstr("\n100. 51  ann  "));
  EXPECT_THAT(out, Not(HasSubstr("\n101. ")));
  EXPECT_THAT(out, HasSubstr("(the best 100 of more; runner scores --all lists every one)\n"));
  EXPECT_EQ(Run({"--all"}), 0);
  EXPECT_THAT(out, HasSubstr("\n150. 1  ann  "));
  EXPECT_THAT(out, Not(HasSubstr("\n151. "))) << "a score of 0 is no result";
  EXPECT_THAT(out, Not(HasSubstr("of more")));
  EXPECT_EQ(Run({"--most"}), 2);
}

// A file that cannot be read is an error with its cause, never "no scores yet", and is left as
// it is: only the game moves a damaged file aside.
TEST_F(ScoresCommandTest, ADamagedOrLockedFileIsAnErrorWithItsCause) {
  // 4096 bytes of 'x' lack the header SQLite expects, so the file is there but is no database.
  std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
  const std::string damaged = Bytes();
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(err, HasSubstr("cannot read the leaderboard " + file.string() + ": it is damaged"));
  EXPECT_THAT(out, Not(HasSubstr("no scores yet")));
  EXPECT_EQ(Bytes(), damaged);
  // A single entry in the folder means that no copy, journal or renamed file was left beside the
  // damaged one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  std::filesystem::remove(file);
  Fill(3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // An exclusive transaction shuts out readers too, and this connection keeps it until
  // sqlite3_close, after which the same command succeeds.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(err, HasSubstr("another program holds it locked"));
  EXPECT_THAT(out, Not(HasSubstr("no scores yet")));
  sqlite3_close(other);
  EXPECT_EQ(Run(), 0);
  EXPECT_THAT(out, testing::StartsWith("1. 3  ann  "));

  // The name now belongs to a folder, a third cause with a message of its own.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(Run(), 1);
  EXPECT_THAT(err, HasSubstr("it is not a regular file"));
}

}  // namespace

namespace {

TEST_F(ScoresCommandTest, ListsTheBoardOfTheLevelAskedForAndRefusesALevelTheGameHasNot) {
  Fill(3);  // level 1's board
  sqlite3* db = nullptr;
  // Adds a second board to the same table. Each row names its board, 'high_score' for level 1 and
  // 'high_score_level2' for level 2, so one file serves all levels.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO scores (leaderboard, player, score, reported_utc)"
                         " VALUES ('high_score_level2', 'bea', 700, 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(Run({"--level", "2"}), 0);
  EXPECT_THAT(out, HasSubstr("1. 700  bea"));
  EXPECT_THAT(out, Not(HasSubstr("ann")));
  EXPECT_EQ(Run({"--level", "1"}), 0);
  EXPECT_THAT(out, HasSubstr("1. 3  ann"));
  // Level 3 is allowed but has no rows, so it reads like an empty board and is no error.
  EXPECT_EQ(Run({"--level", "3"}), 0);
  EXPECT_EQ(out, "no scores yet\n");
  // One below and one above the range, a number with a letter after it, and an empty word.
  for (const char* bad : {"0", "11", "2x", ""}) {
    EXPECT_EQ(Run({"--level", bad}), 2) << bad;
    EXPECT_THAT(err, HasSubstr("--level needs a level number from 1 to 10")) << bad;
  }
}

}  // namespace
