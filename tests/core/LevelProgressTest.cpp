// The road of levels: which are open, won and next, on fixture level texts.
#include "core/LevelProgress.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/FixtureLevels.h"
#include "core/PlayerRecord.h"
#include "platform/GameServices.h"
#include "platform/PreferenceStore.h"
#include "platform/TempFolder.h"

namespace {

class LevelProgressTest : public ::testing::Test {
 protected:
  // Levels 1 to 3 have texts; 4 to 10 are not made yet.
  void SetUp() override {
    store.DeleteAll();
    WriteFixtureLevels(folder.Path(), 3);
    levels::SetTextFolder(folder.Path());
  }
  void TearDown() override { levels::SetTextFolder({}); }

  std::vector<int> Open() const {
    std::vector<int> open;
    for (int level = 0; level <= levels::kLevelCount + 1; ++level)
      if (levels::IsOpen(level)) open.push_back(level);
    return open;
  }

  TempFolder folder;
  platform::PreferenceStore& store = platform::PreferenceStore::Instance();
};

TEST_F(LevelProgressTest, WinningALevelOpensTheNextOneThatHasAText) {
  struct Case {
    std::vector<int> won;
    std::vector<int> open;
    int next;
  };
  const Case cases[] = {
      {{}, {1}, 1},               // a first run
      {{1}, {1, 2}, 2},
      {{1, 2}, {1, 2, 3}, 3},
      {{1, 2, 3}, {1, 2, 3}, 3},  // level 4 is not there yet: the last one is played again
      {{2}, {1, 3}, 1},           // a level won out of turn (--scene) leaves level 1 next
  };
  for (const Case& c : cases) {
    store.DeleteAll();
    for (int level : c.won) levels::MarkWon(level);
    EXPECT_EQ(Open(), c.open) << c.won.size();
    EXPECT_EQ(levels::NextToPlay(), c.next) << c.won.size();
  }
  EXPECT_FALSE(levels::HasText(4));
  EXPECT_FALSE(levels::HasText(0));
  EXPECT_EQ(levels::TextPath(2), (folder / "Scene2.txt").string());
  levels::SetTextFolder({});
  EXPECT_EQ(levels::TextPath(2), "levels/Scene2.txt");
  EXPECT_TRUE(levels::HasText(1));  // the game's own level 1
}

TEST_F(LevelProgressTest, ALevelsBestScoreOnlyRises) {
  levels::RecordScore(2, 500);
  levels::RecordScore(2, 300);
  levels::RecordScore(11, 900);  // no such level: nothing is written
  EXPECT_EQ(levels::BestScore(2), 500);
  EXPECT_EQ(store.GetInt("LevelBestScore2"), 500);
  EXPECT_EQ(levels::BestScore(1), 0);
  EXPECT_FALSE(store.HasKey("LevelBestScore11"));
}

TEST_F(LevelProgressTest, EveryLevelKeyIsARecordKeyAndEveryLevelHasItsOwnBoard) {
  std::set<std::string> boards;
  for (int level = 1; level <= levels::kLevelCount; ++level) {
    const RecordKey* won = FindRecordKey(levels::WonKey(level));
    ASSERT_NE(won, nullptr) << level;
    EXPECT_TRUE(won->Accepts(1) && won->Accepts(0) && !won->Accepts(2));
    const RecordKey* best = FindRecordKey(levels::BestScoreKey(level));
    ASSERT_NE(best, nullptr) << level;
    EXPECT_FALSE(best->Accepts(-1));
    boards.insert(levels::LeaderboardId(level));
  }
  EXPECT_EQ(boards.size(), static_cast<size_t>(levels::kLevelCount));
  EXPECT_EQ(levels::LeaderboardId(1), GPGSIds::leaderboard_high_score);  // level 1 keeps the first board
}

}  // namespace
