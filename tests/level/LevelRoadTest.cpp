// The road from one level to the next, played through the real scenes: a first run wins
// level 1 by the computer player, then level 2 opens by NEXT, from the level map and by START,
// while level 3 stays locked. Fixture levels 1 to 3 are short, flat and have coins.
#include "core/FixtureLevels.h"
#include "core/LevelProgress.h"
#include "level/MenuGame.h"
#include "meta/HomeScenario.h"
#include "meta/LevelMap.h"
#include "platform/TempFolder.h"

namespace {

class LevelRoadTest : public HomeScenario {
 protected:
  void SetUp() override {
    HomeScenario::SetUp();
    WriteFixtureLevels(levelFolder.Path(), 3, "1,20,120,0,0,0,0,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
    content::ContentOptions options;
    options.levelFolder = levelFolder.Path().string();
    options.autoplay = true;  // the computer plays every level scene
    content::RegisterContent(options);
  }
  void TearDown() override {
    HomeScenario::TearDown();
    content::RegisterContent({});
  }

  MenuGame& menu() { return *Find("MenuGame")->GetComponent<MenuGame>(); }
  // Runs frames until scene `name` is the active one (at most `limit`).
  bool RunUntilScene(const std::string& name, int limit = 6000) {
    for (int i = 0; i < limit && sceneName() != name; ++i) Frames(1);
    return sceneName() == name;
  }
  // From a first run's home screen: START, and the computer wins level 1 up to its winner board.
  void WinLevelOne() {
    LoadHome();
    Frames(1);
    Press("playButton");
    ASSERT_TRUE(RunUntilScene("Scene1", 10));
    for (int i = 0; i < 6000 && !menu().menuWinnerBoard; ++i) Frames(1);
    ASSERT_TRUE(menu().menuWinnerBoard) << "the computer did not win level 1";
    Frames(1);
  }
  bool Playable(int level) {
    return Find("MenuHome")->GetComponent<LevelMap>()->levelButtons.at(static_cast<size_t>(level - 1)).button->interactable;
  }

  TempFolder levelFolder;
};

TEST_F(LevelRoadTest, AWonFirstLevelOpensTheSecondByNextByTheMapAndByStartButNotTheThird) {
  WinLevelOne();
  EXPECT_TRUE(levels::IsWon(1));
  EXPECT_GT(levels::BestScore(1), 0);
  EXPECT_TRUE(Shown("winnerNextButton"));
  EXPECT_FALSE(Shown("ComingSoon"));

  // NEXT: the progress is saved as going home saves it, then level 2 through the loading scene.
  events.clear();
  Press("winnerNextButton");
  ASSERT_TRUE(RunUntilScene("Scene2", 5));
  EXPECT_EQ(Count("scene SceneLoading"), 1);
  EXPECT_EQ(Count("scene Scene0"), 0);
  EXPECT_EQ(Int(keys::LevelNumber), 2);
  Frames(1);
  ASSERT_NE(Find("LevelTitle"), nullptr) << "the countdown says which level this is";
  EXPECT_EQ(Find("LevelTitle")->GetComponent<engine::TextLabel>()->text(), "LEVEL 2");
  int saves = 0;
  for (const auto& e : events) saves += e.rfind("save total=", 0) == 0;
  EXPECT_EQ(saves, 1);

  // The game-over board's restart plays level 2 again, not level 1.
  Frames(5);
  events.clear();
  menu().MenuPauseOrGameOver(PlayState::GameOver);
  Press("pgRestartButton");
  Frames(2);
  EXPECT_EQ(sceneName(), "Scene2");
  EXPECT_EQ(Count("scene Scene2"), 1);

  // The map: level 2 open, level 3 locked.
  LoadHome();
  Frames(1);
  Press("levelMapButton");
  Frames(1);
  EXPECT_TRUE(Playable(1));
  EXPECT_TRUE(Playable(2));
  EXPECT_FALSE(Playable(3));
  Press("level3");
  Frames(2);
  EXPECT_EQ(sceneName(), "Scene0");
  Press("level2");
  EXPECT_TRUE(RunUntilScene("Scene2", 5));

  // START plays level 2 too, the next level to play.
  LoadHome();
  Frames(1);
  Press("playButton");
  EXPECT_TRUE(RunUntilScene("Scene2", 5));
  EXPECT_FALSE(levels::IsOpen(3));
}

TEST_F(LevelRoadTest, TheLastLevelThereIsSaysComingSoonInPlaceOfNext) {
  Returning(3);
  for (int level : {1, 2}) levels::MarkWon(level);
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene3"));
  Frames(1);
  menu().MenuWinnerBoard();
  Frames(1);
  EXPECT_TRUE(Shown("ComingSoon"));
  EXPECT_FALSE(Shown("winnerNextButton"));
}

}  // namespace
