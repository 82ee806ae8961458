// The level's boards in the real level scene: a press that lands on an open board is the
// board's, on its panel or on the shade beside it, and never a tap for the game.
#include "content/LevelHud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/LevelProgress.h"
#include "core/ObjectPooler.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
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

  // The names of the shown buttons of the board's row, and whether they stand centred on its
  // panel as a group, with room between each.
  std::vector<std::string> ExpectRowCentred(const char* board) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    engine::GameObject* panel = Find(board)->FindChild("Panel");
    const engine::UiRect frame = panel->GetComponent<engine::RectTransform>()->ScreenRect(w, h);
    engine::GameObject* row = panel->FindChild("Buttons");
    std::vector<std::string> shown;
    float left = 1e9f, right = -1e9f, lastRight = -1e9f;
    for (size_t i = 0; i < row->childCount(); ++i) {
      const engine::GameObject* button = row->GetChild(i);
      if (!button->activeSelf()) continue;
      const engine::UiRect r = button->GetComponent<engine::RectTransform>()->ScreenRect(w, h);
      EXPECT_GT(r.x, lastRight) << button->name() << " touches the button before it";
      lastRight = r.x + r.w;
      left = std::min(left, r.x), right = std::max(right, r.x + r.w);
      shown.push_back(button->name());
    }
    EXPECT_NEAR((left + right) / 2, frame.x + frame.w / 2, 1.0f) << "the buttons of " << board << " are off-centre";
    return shown;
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

using Names = std::vector<std::string>;

TEST_F(LevelHudTest, TheGameOverBoardWithoutLivesCentresItsHomeButton) {
  Start("", 0);  // no lives: the board opens at once
  Frames(2);
  ASSERT_TRUE(Find("pauseGameOverBoard"));
  EXPECT_EQ(ExpectRowCentred("pauseGameOverBoard"), Names{"pgHomeButton"});
}

TEST_F(LevelHudTest, TheGameOverBoardWithLivesCentresHomeAndRestartAsAPair) {
  Start("", 2);
  RunUntil(PlayState::Play);
  Frames(120);
  HitAHammer();  // one life left: the game-over board, with a restart
  RunUntil(PlayState::GameOver, 180);
  Frames(2);
  ASSERT_TRUE(Find("pauseGameOverBoard"));
  EXPECT_EQ(ExpectRowCentred("pauseGameOverBoard"), (Names{"pgHomeButton", "pgRestartButton"}));
}

TEST_F(LevelHudTest, ThePauseBoardCentresAllThreeAndTheOtherBoardsTheirOwn) {
  Start("1,20,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  RunUntil(PlayState::Play);
  Frames(2);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "pauseButton"));
  Frames(1);
  EXPECT_EQ(ExpectRowCentred("pauseGameOverBoard"), (Names{"pgHomeButton", "pgRestartButton", "pgPlayButton"}));
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "pgPlayButton"));
  RunUntil(PlayState::Winner);
  Frames(130);
  // Beside home: NEXT, or "Coming soon" while the game has no level 2.
  EXPECT_EQ(ExpectRowCentred("winnerBoard"), (Names{"winnerHomeButton", levels::HasText(2) ? "winnerNextButton" : "ComingSoon"}));
}

}  // namespace
