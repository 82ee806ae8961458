// Level 1 played by the computer: the same seed and taps give the same run frame for frame, and
// a careful player wins the level without a hit.
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "level/AutoPlayer.h"
#include "LevelScenario.h"

namespace {

std::string LevelOne() {
  std::ifstream in(engine::AssetPath("levels/Scene1.txt"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AutoplayTest : public LevelScenario {};

TEST_F(AutoplayTest, SameSeedSameRunFrameForFrame) {
  std::vector<std::string> first;
  float firstX = 0;
  for (int round = 0; round < 2; ++round) {
    Start(LevelOne(), 5, true, 3);
    Frames(2400);
    if (round == 0) {
      first = events;
      firstX = Find("Player")->transform.position().x;
      TearDown();
    }
  }
  EXPECT_GT(first.size(), 50u);
  EXPECT_EQ(events, first);
  EXPECT_EQ(Find("Player")->transform.position().x, firstX);
}

TEST_F(AutoplayTest, WinsLevelOneWithoutAHitOnAtLeastEightOfTenSeeds) {
  int clean = 0;
  std::string report;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Start(LevelOne(), 5, true, seed);
    int frames = 0;
    while (state() != PlayState::Winner && Lives() == 5 && frames < 12000) {
      runtime.RunFrame();
      ++frames;
    }
    const bool won = state() == PlayState::Winner && Lives() == 5;
    clean += won;
    report += "seed " + std::to_string(seed) + (won ? ": won\n" : ": hit at frame " + std::to_string(frames) + "\n");
    TearDown();
  }
  EXPECT_GE(clean, 8) << report;
}

TEST_F(AutoplayTest, TakesEveryContinueOfferedUntilTheLivesRunOut) {
  // Lasers hanging over hammers on every tile: no way through.
  Start("1,20,300,0,0,0,0,0,0,0,0,0,100,0,0,100,0,100,0,0,0,0\n", 5, true, 3);
  RunUntil(PlayState::GameOver, 3000);
  EXPECT_EQ(state(), PlayState::GameOver);
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(Count("state Continue->Wait"), 2) << "two continues, each spending a life on top of the hit";
}

TEST_F(AutoplayTest, LeavesAnEndBoardByItsHomeButtonOnceItHasBeenUpASecond) {
  Start("", 0, true);  // no lives: the game-over board is up at once
  Frames(59);
  EXPECT_EQ(Count("press pgHomeButton"), 0);
  Frames(3);
  EXPECT_EQ(Count("press pgHomeButton"), 1);
  EXPECT_EQ(Count("save total=0 score=0 best=0"), 1);
  EXPECT_EQ(Count("scene Scene0"), 1);
}

}  // namespace
