// The level controller in the real level scene: countdown, distance and progress, the life
// check after a hit, the continue, and the win past the last zone.
#include "level/MenuGame.h"

#include <algorithm>
#include <climits>

#include "LevelScenario.h"
#include "core/LevelRun.h"
#include "core/ObjectPooler.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace {

class MenuGameTest : public LevelScenario {
 protected:
  MenuGame* menu() { return Find("MenuGame")->GetComponent<MenuGame>(); }
  engine::GameObject* player() { return Find("Player"); }
};

TEST_F(MenuGameTest, CountdownShowsThreeTwoOneThenPlayAfterAboutThreeSeconds) {
  Start();
  std::vector<std::string> shown;
  int frames = 0;
  while (state() == PlayState::Wait && frames < 400) {
    runtime.RunFrame();
    ++frames;
    const std::string& text = menu()->tmReadyCounter->text();
    if (state() == PlayState::Wait && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(frames, 180, 2);
  EXPECT_FALSE(menu()->tmReadyCounter->gameObject()->activeSelf());
  EXPECT_EQ(Count("state Wait->Play"), 1);
}

TEST_F(MenuGameTest, PlayBeginsWithGoAndEachNumberAndTheStartHaveTheirSound) {
  Start();
  const int soundsBefore = engine::Audio::oneShotsPlayed();
  RunUntil(PlayState::Play);
  EXPECT_EQ(engine::Audio::oneShotsPlayed() - soundsBefore, 4);  // 3, 2, 1 and the start
  engine::TextLabel* label = menu()->tmReadyGo;
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), "GO!");
  Frames(30);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  Frames(30);  // a second into play it has gone
  EXPECT_FALSE(label->gameObject()->activeSelf());

  // The next countdown (after a continue) says "READY" again, not "GO!".
  menu()->StartCountdown();
  GameState::GameStateInstance->currentState = PlayState::Wait;
  Frames(2);
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->text(), "READY");
}

TEST_F(MenuGameTest, DistanceCountsWholeSecondsOfPlayAndProgressIsXOverTheEnd) {
  Start("1,0,600,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  RunUntil(PlayState::Play);
  Frames(12 * 60 + 42);  // 12.7 s of play
  EXPECT_EQ(menu()->currentDistance, 120);
  EXPECT_EQ(menu()->tmDistance->text(), "120");
  const float x = player()->transform.position().x;
  EXPECT_EQ(menu()->tmProgress->text(), std::to_string(std::lround(x / 600.0 * 100)) + "%");
  EXPECT_EQ(menu()->tmCoin->text(), "0");
}

TEST(MenuGameProgressTest, ProgressIsXOverTheEndAndALevelEndingAtZeroIsDone) {
  EXPECT_EQ(MenuGame::ProgressText(300, 600), "50%");
  EXPECT_EQ(MenuGame::ProgressText(0.5f, 100), "1%") << "half away from zero";
  EXPECT_EQ(MenuGame::ProgressText(0, 0), "100%");
  EXPECT_EQ(MenuGame::ProgressText(-4, 0), "100%");
  EXPECT_EQ(MenuGame::ProgressText(1e30f, 1e-30f), "1000000000%") << "held to what a label shows";
}

TEST_F(MenuGameTest, ALevelWhoseLastZoneEndsAtZeroIsWonWithoutADivisionByZero) {
  Start("1,-50,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  RunUntil(PlayState::Play);
  Frames(2);
  EXPECT_EQ(state(), PlayState::Winner);
}

TEST_F(MenuGameTest, NoLivesAtStartOpensTheGameOverBoardAtOnce) {
  Start("", 0);
  Frames(1);
  EXPECT_EQ(state(), PlayState::GameOver);
  EXPECT_TRUE(menu()->pauseGameOverBoard->activeSelf());
  EXPECT_FALSE(menu()->pgRestartButton->gameObject()->activeSelf());
}

TEST_F(MenuGameTest, HitWithLivesLeftOffersContinueAfterOneSecondAndContinueRestartsCountdown) {
  Start("", 4);
  RunUntil(PlayState::Play);
  Frames(360);  // 60 units in: the ground 40 units back still exists
  engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
  h->transform.SetPosition({player()->transform.position().x + 2, -0.5f, 0});
  h->SetActive(true);
  RunUntil(PlayState::Continue, 120);
  EXPECT_EQ(Lives(), 3);
  Frames(55);
  EXPECT_FALSE(menu()->continueBoard->activeSelf());
  Frames(10);
  EXPECT_TRUE(menu()->continueBoard->activeSelf());
  const float hitX = player()->transform.position().x;
  menu()->continueButton->Click();
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(state(), PlayState::Wait);
  EXPECT_NEAR(player()->transform.position().x, hitX - 40, 0.01f);
  EXPECT_FLOAT_EQ(player()->transform.position().y, 1.0f);
  EXPECT_NEAR(RunUntil(PlayState::Play), 180, 3);
}

// What the online board ranks is the run up to its first lost life; the result board of a run
// under a ticket shows that beside the whole score, which the device's board keeps.
TEST_F(MenuGameTest, TheWorldScoreIsTheScoreAtTheFirstLostLife) {
  LevelRun::SetNextTicket("0123456789abcdef0123456789abcdef", 5, "signed.ticket");
  Start("", 4);
  RunUntil(PlayState::Play);
  platform::PreferenceStore::Instance().SetInt(keys::CurrentCoin, 3);  // something to multiply
  Frames(360);
  engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
  h->transform.SetPosition({player()->transform.position().x + 2, -0.5f, 0});
  h->SetActive(true);
  RunUntil(PlayState::Continue, 120);
  const int64_t atHit = menu()->RunScore();
  ASSERT_GT(atHit, 0);
  Frames(65);
  menu()->continueButton->Click();
  RunUntil(PlayState::Play);
  Frames(300);
  menu()->pauseButton->Click();
  ASSERT_GT(menu()->currentScore, atHit) << "the continue went on scoring";
  EXPECT_EQ(LevelRun::WorldScore(menu()->currentScore), atHit);
  EXPECT_EQ(LevelRun::Log(menu()->currentScore).worldScore, atHit);
  ASSERT_TRUE(menu()->pg.worldScore->gameObject()->activeSelf());
  EXPECT_EQ(menu()->pg.worldScore->text(), "World score: " + std::to_string(atHit));
  EXPECT_EQ(menu()->pg.currentScore->text(), "Score: " + std::to_string(menu()->currentScore));

  // A run with no ticket stays on the device: no world score to show.
  TearDown();
  Start("", 4);
  RunUntil(PlayState::Play);
  menu()->pauseButton->Click();
  EXPECT_FALSE(menu()->pg.worldScore->gameObject()->activeSelf());
}

TEST_F(MenuGameTest, AContinueOnARecordWithNoLivesLeftStaysAtNone) {
  Start("", 4);
  RunUntil(PlayState::Play);
  Frames(360);
  engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
  h->transform.SetPosition({player()->transform.position().x + 2, -0.5f, 0});
  h->SetActive(true);
  RunUntil(PlayState::Continue, 120);
  Frames(65);
  ASSERT_TRUE(menu()->continueBoard->activeSelf());
  platform::PreferenceStore::Instance().SetInt(keys::LifeNumber, INT_MIN);  // edited while the board was up
  menu()->continueButton->Click();
  EXPECT_EQ(Lives(), 0);
}

TEST_F(MenuGameTest, AContinueNearTheStartPutsTheCharacterOnGroundNotIntoTheVoid) {
  Start("", 4);
  RunUntil(PlayState::Play);
  Frames(20);  // a few units in: 40 back is where no ground was ever laid
  engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
  h->transform.SetPosition({player()->transform.position().x + 2, -0.5f, 0});
  h->SetActive(true);
  RunUntil(PlayState::Continue, 120);
  Frames(65);
  const float hitX = player()->transform.position().x;
  menu()->continueButton->Click();
  EXPECT_GT(player()->transform.position().x, hitX - 40);
  RunUntil(PlayState::Play);
  Frames(60);
  EXPECT_EQ(state(), PlayState::Play);
  EXPECT_NEAR(player()->transform.position().y, 0.0f, 0.1f) << "rolling on the ground";
}

TEST_F(MenuGameTest, FallingOutOfTheWorldCostsALifeLikeAHit) {
  Start("", 3);
  RunUntil(PlayState::Play);
  Frames(5);
  player()->transform.SetPosition({player()->transform.position().x, -25, 0});
  Frames(2);
  EXPECT_EQ(Count("hit fall"), 1);
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(state(), PlayState::Continue);
}

TEST_F(MenuGameTest, PauseWithOneLifeTurnsIntoLastLifeAndResumeReturnsToPlay) {
  Start("", 1);
  RunUntil(PlayState::Play);
  Frames(2);
  menu()->pauseButton->Click();
  EXPECT_EQ(state(), PlayState::Pause);
  Frames(1);
  EXPECT_EQ(state(), PlayState::LastLife);
  menu()->pgPlayButton->Click();
  EXPECT_EQ(state(), PlayState::Play);
  Frames(1);
  EXPECT_FALSE(menu()->pauseGameOverBoard->activeSelf());
  EXPECT_TRUE(menu()->pauseButton->gameObject()->activeSelf());
}

// A window reporting, once, that it lost focus (a phone sent to the background).
class FocusLossInput final : public engine::InputBackend {
 public:
  bool loseFocus = false;
  void Poll(engine::FrameEvents& events) override {
    events.focusLost = loseFocus;
    loseFocus = false;
  }
};

TEST_F(MenuGameTest, LosingFocusPausesARunningLevelAndNothingElse) {
  Start("", 3);
  auto input = std::make_unique<FocusLossInput>();
  FocusLossInput* window = input.get();
  runtime.SetInput(std::move(input));
  window->loseFocus = true;  // during the countdown: nothing to pause yet
  Frames(1);
  EXPECT_NE(state(), PlayState::Pause);
  RunUntil(PlayState::Play);
  window->loseFocus = true;
  Frames(1);
  EXPECT_EQ(state(), PlayState::Pause);
  EXPECT_TRUE(menu()->pauseGameOverBoard->activeSelf());
}

// The back key or the browser's back button, pressed between frames.
bool BackInNextFrame(engine::Runtime& runtime) {
  engine::Input::InjectBack();
  runtime.RunFrame();
  return engine::Input::BackUsed();
}

TEST_F(MenuGameTest, BackPausesThenGoesHomeThroughTheBoardAndNeverLeavesUnasked) {
  Start("", 3);
  // In the countdown there is nothing to pause, but the back is the level's: the browser must
  // not leave the page for it.
  EXPECT_TRUE(BackInNextFrame(runtime));
  EXPECT_EQ(state(), PlayState::Wait);
  RunUntil(PlayState::Play);
  Frames(30);
  EXPECT_TRUE(BackInNextFrame(runtime));
  EXPECT_EQ(state(), PlayState::Pause);
  EXPECT_TRUE(menu()->pauseGameOverBoard->activeSelf());
  EXPECT_EQ(scene().name(), "Scene1");
  // The second back is the board's home button: the run is saved, then the home scene loads.
  EXPECT_TRUE(BackInNextFrame(runtime));
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("save ", 0) == 0; }), 1);
  EXPECT_EQ(scene().name(), "Scene0");
}

TEST_F(MenuGameTest, PassingTheEndOfTheLastZoneWinsAndShowsTheGate) {
  Start("1,0,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n2,40,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
  RunUntil(PlayState::Play);
  RunUntil(PlayState::Winner, 600);
  EXPECT_EQ(state(), PlayState::Winner);
  EXPECT_GT(player()->transform.position().x, 60.0f);
  EXPECT_FLOAT_EQ(player()->transform.position().y, 0.0f);
  EXPECT_TRUE(menu()->pfGate->activeSelf());
  EXPECT_EQ(menu()->pfGate->transform.position(), (engine::Vector3{40, 0, 100}));
  EXPECT_FALSE(menu()->winnerBoard->activeSelf());
  Frames(125);
  EXPECT_TRUE(menu()->winnerBoard->activeSelf());
  EXPECT_EQ(state(), PlayState::Winner);
  EXPECT_EQ(menu()->wb.tmDistance->text(), std::to_string(menu()->currentDistance));
  EXPECT_EQ(menu()->wb.tmCoin->text(), "+0");
}

TEST_F(MenuGameTest, LevelWithoutUsableZonesRunsWithoutCrashing) {
  Start("this is not a level\n");
  RunUntil(PlayState::Play);
  Frames(120);
  EXPECT_EQ(state(), PlayState::Play);
}

}  // namespace
