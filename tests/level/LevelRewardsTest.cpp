// The ways out of a level and what they leave in the record: the boards' results, the gift-box
// draw, the coins saved into the wallet, the score and its leaderboard report.

#include <memory>

#include "LevelScenario.h"
#include "core/Economy.h"
#include "core/LevelProgress.h"
#include "core/ObjectPooler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"
#include "platform/LocalLeaderboard.h"
#include "platform/TempFolder.h"

namespace {

// Plays a level to a known point, leaves it by one of its boards and checks the labels, the stored
// record and the logged events. PlayFor writes the timer and the catch directly, so the results
// can be worked out beforehand: ten units of distance per whole second, times coins and birds
// together. Clicks on a button act at once, while named presses, scene changes and leaderboard
// answers need frames to run. SignedIn swaps in a leaderboard kept in a file, and TearDown puts
// one in memory back.
class LevelRewardsTest : public LevelScenario {
 protected:
  // The scene goes first, then the file-backed leaderboard is replaced while `folder` still
  // exists. One test calls this itself and the framework calls it again, so a second call in a row
  // must do no harm.
  void TearDown() override {
    LevelScenario::TearDown();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  }
  MenuGame* menu() { return Find("MenuGame")->GetComponent<MenuGame>(); }
  // Plays `seconds` of the level with the given catch already counted.
  void PlayFor(float seconds, int coins, int birds) {
    // The counters are set only once play has begun, because a starting level resets them.
    RunUntil(PlayState::Play);
    menu()->timer = seconds;
    Store().SetInt(keys::CurrentCoin, coins);
    Store().SetInt(keys::CurrentCrow, birds);
    // One frame lets the level work with the new values. Callers pass half seconds so that this
    // frame doesn't tip the timer into the next whole second: 12.5 still counts as 12.
    Frames(1);
  }
  // A local leaderboard in a temporary file, with the player signed in.
  platform::LocalLeaderboard& SignedIn() {
    auto board = std::make_unique<platform::LocalLeaderboard>(folder / "leaderboard.sqlite");
    // The reference is taken before the pointer is moved away; it stays good for as long as the
    // service keeps this board.
    platform::LocalLeaderboard& ref = *board;
    platform::GameServices::Use(std::move(board));
    ref.Authenticate(nullptr);
    ref.Poll();
    return ref;
  }
  int GiftEvents() const {
    int n = 0;
    // A prefix test that adds 0 or 1. It also counts "gift 0" and "gift full", so a count of 0
    // means no draw was even tried.
    for (const auto& e : events) n += e.rfind("gift ", 0) == 0;
    return n;
  }
  TempFolder folder;
};

// A row matches when r is below its number. 9 is below 100, 40 and 10, so the last row gives box
// 3; 10 is no longer below 10 and gives box 2. The numbers must fall from row to row, or a later,
// wider row would hide the ones before it.
TEST(GiftBoxDraw, TheLastMatchingRowWinsAndNoMatchGivesBoxOne) {
  const std::vector<MenuGame::GiftBoxItem> table = {{1, "gift1", 100}, {2, "gift2", 40}, {3, "gift3", 10}};
  const std::pair<int, int> cases[] = {{0, 3}, {9, 3}, {10, 2}, {39, 2}, {40, 1}, {99, 1}};
  for (const auto& [r, box] : cases) EXPECT_EQ(MenuGame::DrawGiftBox(table, r), box) << "r=" << r;
  // 70 is below neither 40 nor 10, so no row matches.
  EXPECT_EQ(MenuGame::DrawGiftBox({{2, "gift2", 40}, {3, "gift3", 10}}, 70), 1);
}

TEST_F(LevelRewardsTest, PauseShowsTheResultSoFarStoresTheScoreAndDrawsNoGift) {
  Start();
  Store().SetInt(keys::BestScore, 100);
  PlayFor(12.5f, 3, 2);
  menu()->pauseButton->Click();
  EXPECT_EQ(menu()->pg.currentCrow->text(), "+2");
  EXPECT_EQ(menu()->pg.tmCoin->text(), "+3");
  EXPECT_EQ(menu()->pg.tmDistance->text(), "120");
  // 12 whole seconds make a distance of 120, times 3 coins + 2 birds = 600. That beats the stored
  // best of 100, so both lines show 600.
  EXPECT_EQ(menu()->pg.currentScore->text(), "Score: 600");
  EXPECT_EQ(menu()->pg.bestScore->text(), "Best Score: 600");
  EXPECT_EQ(menu()->pgTmGameStatus->text(), "Pause");
  EXPECT_EQ(Store().GetInt(keys::CurrentScore), 600);
  EXPECT_EQ(Store().GetInt(keys::BestScore), 600);
  EXPECT_EQ(GiftEvents(), 0);
  EXPECT_EQ(Count("board pauseGameOverBoard open"), 1);
}

TEST_F(LevelRewardsTest, GameOverDrawsOnceAndTheWinnerBoardDrawsNoMore) {
  Start();
  PlayFor(20.5f, 4, 0);
  menu()->MenuPauseOrGameOver(PlayState::GameOver);
  // The draw is random, so the test reads the box that was won and compares the boards with it.
  const int box = Store().GetInt(keys::RewardGiftBox);
  EXPECT_GE(box, 1);
  EXPECT_TRUE(menu()->pg.giftBoxHolder->gameObject()->activeSelf());
  EXPECT_EQ(menu()->pg.giftBoxHolder->sprite, "gift" + std::to_string(box));
  // The winner board is filled along with this one, though it hasn't been opened.
  EXPECT_EQ(menu()->wb.giftBoxHolder->sprite, menu()->pg.giftBoxHolder->sprite);
  EXPECT_EQ(menu()->wb.giftBoxName->text(), economy::FindGiftBox(box)->name);
  EXPECT_FALSE(menu()->pg.giftSlotFull->activeSelf());
  EXPECT_EQ(Count("gift " + std::to_string(box)), 1);
  // Opening the second board must keep the box already won, not draw another.
  menu()->MenuWinnerBoard();
  EXPECT_EQ(GiftEvents(), 1);
  EXPECT_EQ(Store().GetInt(keys::RewardGiftBox), box);
}

TEST_F(LevelRewardsTest, DecliningTheContinueOpensTheGameOverBoardWithRestart) {
  Start("", 4);
  PlayFor(10.5f, 2, 0);
  engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
  // Put 2 units ahead of the runner before it is switched on, so the hit comes within the 120
  // frames allowed below.
  h->transform.SetPosition({Find("Player")->transform.position().x + 2, -0.5f, 0});
  h->SetActive(true);
  RunUntil(PlayState::Continue, 120);
  // The continue board doesn't open at the moment of the hit; these frames give it time to appear.
  Frames(65);
  ASSERT_TRUE(menu()->continueBoard->activeSelf());
  // The press is only queued here and reaches the button in the next frame.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "closeButton"));
  Frames(1);
  EXPECT_EQ(state(), PlayState::GameOver);
  // 4 lives at the start, less the one the hammer took.
  EXPECT_EQ(Lives(), 3) << "declining costs nothing more";
  EXPECT_FALSE(menu()->continueBoard->activeSelf());
  EXPECT_TRUE(menu()->pauseGameOverBoard->activeSelf());
  EXPECT_TRUE(menu()->pgRestartButton->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->pgPlayButton->gameObject()->activeSelf());
  EXPECT_EQ(menu()->pgTmGameStatus->text(), "Progress");
  EXPECT_EQ(GiftEvents(), 1);
  EXPECT_EQ(Count("board continueBoard close"), 1);
}

TEST_F(LevelRewardsTest, AGameOverWithoutLivesOffersOnlyTheWayHome) {
  Start("", 0);
  Frames(1);
  EXPECT_TRUE(menu()->pauseGameOverBoard->activeSelf());
  EXPECT_FALSE(menu()->pgRestartButton->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->pgPlayButton->gameObject()->activeSelf());
  EXPECT_TRUE(menu()->pgHomeButton->gameObject()->activeSelf());
  EXPECT_EQ(Count("gift 0"), 1);  // nothing scored, nothing won
  EXPECT_FALSE(menu()->pg.giftBoxHolder->gameObject()->activeSelf());
  // No box and no notice of full slots either: winning nothing is a state of its own.
  EXPECT_FALSE(menu()->pg.giftSlotFull->activeSelf());
}

TEST_F(LevelRewardsTest, WithEverySlotFullTheBoardsSaySoAndNoBoxIsWon) {
  Start();
  // Any box number other than 0 marks a slot as taken.
  for (int slot = 1; slot <= keys::kSlotCount; ++slot) Store().SetInt(keys::Slot(keys::SlotGift, slot), 2);
  // This scores 100 x 1 = 100, so the missing box comes from the full slots and not from an empty
  // run.
  PlayFor(10.5f, 1, 0);
  menu()->MenuPauseOrGameOver(PlayState::GameOver);
  EXPECT_EQ(Store().GetInt(keys::RewardGiftBox), 0);
  EXPECT_TRUE(menu()->pg.giftSlotFull->activeSelf());
  EXPECT_TRUE(menu()->wb.giftSlotFull->activeSelf());
  EXPECT_FALSE(menu()->wb.giftBoxHolder->gameObject()->activeSelf());
  EXPECT_EQ(Count("gift full"), 1);
}

TEST_F(LevelRewardsTest, RestartAddsTheLevelsCoinsToTheWalletBeforeTheSceneReloads) {
  Start("", 3);
  Store().SetInt(keys::TotalCoin, 10);
  PlayFor(5.5f, 7, 1);
  menu()->MenuPauseOrGameOver(PlayState::GameOver);
  menu()->pgRestartButton->Click();
  // Checked before a frame has run: the wallet must hold 10 + 7 = 17 by the time the click
  // returns, because the reloaded level sets the coins of the run back to 0.
  EXPECT_EQ(Store().GetInt(keys::TotalCoin), 17);
  // 5 whole seconds give 50, times 7 coins + 1 bird = 400.
  EXPECT_EQ(Count("save total=17 score=400 best=400"), 1);
  EXPECT_EQ(Count("report score=400 skipped"), 1);  // nobody signed in: nothing reported
  Frames(2);  // loaded at the end of the frame, started in the next
  EXPECT_EQ(Count("scene Scene1"), 2);
  EXPECT_EQ(Store().GetInt(keys::CurrentCoin), 0);  // the new level starts from nothing
  EXPECT_EQ(Store().GetInt(keys::TotalCoin), 17);
}

TEST_F(LevelRewardsTest, TheGiftBoxOfALostRunReachesASlotWhenTheLevelIsRestarted) {
  Start("", 3);
  Store().SetInt(keys::Slot(keys::SlotGift, 1), 2);  // slot 1 already holds a box
  PlayFor(5.5f, 7, 1);
  menu()->MenuPauseOrGameOver(PlayState::GameOver);
  const int won = Store().GetInt(keys::RewardGiftBox);
  // Stops here without a box, since an empty second slot would then match `won` and the check
  // below would pass for nothing.
  ASSERT_NE(won, 0) << "the board shows a box";
  EXPECT_TRUE(menu()->pg.giftBoxHolder->gameObject()->activeSelf());
  // The click has to move the box into a slot before the reload, as the starting level clears the
  // waiting one.
  menu()->pgRestartButton->Click();
  Frames(2);  // the level has restarted, and cleared the waiting box as it began
  EXPECT_EQ(Count("scene Scene1"), 2);
  EXPECT_EQ(Store().GetInt(keys::RewardGiftBox), 0);
  EXPECT_EQ(Store().GetInt(keys::Slot(keys::SlotGift, 2)), won) << "the box is in the first free slot";
  EXPECT_EQ(Store().GetString(keys::Slot(keys::SlotStatus, 2)), "Unlock");
  EXPECT_EQ(Count("slot 2 Unlock"), 1);
  EXPECT_EQ(Store().GetInt(keys::Slot(keys::SlotGift, 1)), 2);
}

TEST_F(LevelRewardsTest, TheLevelsCoinsFillAFullWalletAndReplaceADebt) {
  // INT_MAX - 3 plus 7 would overflow, so the sum stops at INT_MAX. A negative wallet counts as 0,
  // so INT_MIN plus 7 coins saves 7.
  for (auto [stored, saved] : {std::pair{INT_MAX - 3, INT_MAX}, {INT_MIN, 7}}) {
    Start("", 3);
    Store().SetInt(keys::TotalCoin, stored);
    PlayFor(5.5f, 7, 1);
    menu()->MenuPauseOrGameOver(PlayState::GameOver);
    menu()->pgRestartButton->Click();
    EXPECT_EQ(Store().GetInt(keys::TotalCoin), saved) << stored;
    EXPECT_EQ(Count("save total=" + std::to_string(saved) + " score=400 best=400"), 1);
    // Each round needs a fresh level and event list, or the count of save lines would carry over.
    TearDown();
  }
}

TEST_F(LevelRewardsTest, HomeReportsTheLevelsScoreEvenBelowTheBest) {
  Start();
  platform::LocalLeaderboard& board = SignedIn();
  Store().SetInt(keys::BestScore, 100000);
  PlayFor(30.5f, 2, 0);
  menu()->MenuWinnerBoard();
  // Shown by hand, so the test doesn't depend on when the board itself brings the button up.
  menu()->winnerHomeButton->gameObject()->SetActive(true);
  menu()->winnerHomeButton->Click();
  // The score is 300 x 2 = 600. It is saved within the click and leaves the higher best as it was.
  EXPECT_EQ(Count("save total=2 score=600 best=100000"), 1);
  Frames(1);  // the report is written and answered at the end of the frame
  EXPECT_EQ(Count("report score=600 ok"), 1);
  EXPECT_EQ(Count("scene Scene0"), 1);
  const auto top = board.TopScores(GPGSIds::leaderboard_high_score, 10);
  ASSERT_EQ(top.size(), 1u);
  // The board receives the score of this run, not the stored best of 100000.
  EXPECT_EQ(top[0].score, 600);
}

// Level 2's score goes to level 2's board and best, the best of all levels rising with it.
TEST_F(LevelRewardsTest, EachLevelReportsToItsOwnBoardAndKeepsItsOwnBest) {
  Start();
  platform::LocalLeaderboard& board = SignedIn();
  menu()->levelNumber = 2;  // as the scene of level 2 sets it
  // Only level 1's own best is set. The overall best is a stored number of its own that still
  // stands at 0, which is why it ends at 600 and not 5000.
  Store().SetInt(levels::BestScoreKey(1), 5000);
  PlayFor(30.5f, 2, 0);
  menu()->MenuWinnerBoard();
  menu()->winnerHomeButton->gameObject()->SetActive(true);
  menu()->winnerHomeButton->Click();
  Frames(1);
  EXPECT_EQ(Count("report score=600 ok"), 1);
  ASSERT_EQ(board.TopScores(levels::LeaderboardId(2), 10).size(), 1u);
  EXPECT_TRUE(board.TopScores(levels::LeaderboardId(1), 10).empty());
  EXPECT_EQ(levels::BestScore(2), 600);
  EXPECT_EQ(levels::BestScore(1), 5000);
  EXPECT_EQ(Store().GetInt(keys::BestScore), 600);
}

// Paused at the start and taken home: nothing was scored, and nothing reaches the leaderboard.
TEST_F(LevelRewardsTest, ALevelLeftBeforeItScoredReportsNothing) {
  Start();
  platform::LocalLeaderboard& board = SignedIn();
  // Timer and catch are 0, so the score is 0 although the level has reached play.
  PlayFor(0, 0, 0);
  menu()->MenuPauseOrGameOver(PlayState::Pause);
  menu()->pgHomeButton->Click();
  EXPECT_EQ(Count("save total=0 score=0 best=0"), 1);
  Frames(1);
  // The player is signed in here, so it is the score of 0 that holds the report back.
  EXPECT_EQ(Count("report score=0 skipped"), 1);
  EXPECT_EQ(Count("report score=0 ok"), 0);
  EXPECT_TRUE(board.TopScores(GPGSIds::leaderboard_high_score, 10).empty());
}

TEST_F(LevelRewardsTest, ResumingByAPressOnTheBoardDoesNotMakeTheCharacterJump) {
  Start();
  RunUntil(PlayState::Play);
  Frames(30);
  // Returns true only when a button of that name can be pressed, so a hidden one fails here and
  // not in some later check.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "pauseButton"));
  Frames(1);
  EXPECT_EQ(state(), PlayState::Pause);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "pgPlayButton"));
  // Far more frames than the press needs, so a jump that came late would still be logged.
  Frames(30);
  EXPECT_EQ(state(), PlayState::Play);
  EXPECT_EQ(Count("press pauseButton"), 1);
  EXPECT_EQ(Count("press pgPlayButton"), 1);
  EXPECT_EQ(Count("jump"), 0);
  EXPECT_EQ(Count("tap"), 0);  // the buttons took both presses: no tap reached the game
  EXPECT_FALSE(engine::Canvas::PressNextFrame(scene(), "winnerHomeButton"));  // hidden
}

}  // namespace
