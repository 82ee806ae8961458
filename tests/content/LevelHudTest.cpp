// The level's boards in the real level scene: a press that lands on an open board is the
// board's, on its panel or on the shade beside it, and never a tap for the game.
#include "content/LevelHud.h"

#include "core/ObjectPooler.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "level/LevelScenario.h"

namespace {

using engine::Vector2;

class LevelHudTest : public LevelScenario {
 protected:
  // Presses at a screen point in the next frame and runs it; true when the game saw a tap.
  bool GameSawTapAt(Vector2 point) {
    events.clear();
    engine::Input::InjectPointerPress(point);
    Frames(1);
    return Count("tap") > 0;
  }

  void ExpectBoardTakesPresses(const char* board) {
    ASSERT_TRUE(Find(board)->activeInHierarchy()) << board << " is not open";
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const struct {
      const char* where;
      Vector2 point;
    } presses[] = {{"the panel's middle", {w / 2, h / 2}}, {"the shade beside the panel", {w * 0.05f, h / 2}}};
    for (const auto& press : presses) {
      EXPECT_FALSE(GameSawTapAt(press.point)) << "a press on " << press.where << " of " << board << " went through";
      EXPECT_TRUE(Find(board)->activeInHierarchy()) << board << " closed on a press on " << press.where;
    }
  }

  void HitAHammer() {
    engine::GameObject* player = Find("Player");
    engine::GameObject* hammer = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
    hammer->transform.SetPosition({player->transform.position().x + 2, -0.5f, 0});
    hammer->SetActive(true);
  }
};

TEST_F(LevelHudTest, ThePauseBoardTakesThePressesOnIt) {
  Start();
  RunUntil(PlayState::Play);
  Frames(2);  // the pause button shows once the level runs
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "pauseButton"));
  Frames(1);
  ASSERT_EQ(state(), PlayState::Pause);
  ExpectBoardTakesPresses("pauseGameOverBoard");
}

TEST_F(LevelHudTest, TheContinueBoardTakesThePressesOnIt) {
  Start("", 4);
  RunUntil(PlayState::Play);
  Frames(360);
  HitAHammer();
  RunUntil(PlayState::Continue, 120);
  Frames(65);  // the offer opens a second after the hit
  ExpectBoardTakesPresses("continueBoard");
}

TEST_F(LevelHudTest, TheWinnerBoardTakesThePressesOnIt) {
  Start("1,20,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  RunUntil(PlayState::Winner);
  Frames(130);  // the result comes two seconds after the finish
  ExpectBoardTakesPresses("winnerBoard");
}

}  // namespace
