// Lives come back by themselves on the home screen: one every twenty minutes of wall-clock time
// while there are fewer than five, also while the game is closed, and a clock turned back cannot
// stretch the wait. A player who has lost every life is never locked out.
#include "HomeScenario.h"

#include "core/LifeRefill.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace {

class LivesTimerTest : public HomeScenario {
 protected:
  std::string Shows() { return Find("LifeTimer")->GetComponent<engine::TextLabel>()->text(); }
  bool CanPlay() { return home().playButton->interactable; }
  static constexpr double kMinutes = 60;
};

TEST_F(LivesTimerTest, APlayerWithNoLivesGetsOneBackTwentyMinutesLater) {
  Returning(0);
  LoadHome();
  Frames(2);
  EXPECT_FALSE(CanPlay());
  ASSERT_TRUE(Shown("LifeTimer"));
  EXPECT_EQ(Shows(), "00:20:00");
  ClockForward(19 * kMinutes);
  Frames(20);
  EXPECT_EQ(Int(keys::LifeNumber), 0);
  EXPECT_EQ(Shows(), "00:00:59");
  ClockForward(1 * kMinutes);
  Frames(20);
  EXPECT_EQ(Int(keys::LifeNumber), 1);
  EXPECT_EQ(Count("life back lives=1"), 1);
  EXPECT_TRUE(CanPlay());
  EXPECT_EQ(Shows(), "00:19:59") << "the next one is on its way";
}

TEST_F(LivesTimerTest, TheTimerRunsWhileTheGameIsClosedAndStopsWhenTheLivesAreFull) {
  Returning(2);
  LoadHome();
  Frames(2);
  engine::SceneManager::Unload();  // the game closes...
  ClockForward(45 * kMinutes);     // ...for three quarters of an hour
  LoadHome();
  Frames(2);
  EXPECT_EQ(Int(keys::LifeNumber), 4);
  EXPECT_EQ(Shows(), "00:14:59");
  engine::SceneManager::Unload();
  ClockForward(24 * 60 * kMinutes);  // a day later: full, and no more than full
  LoadHome();
  Frames(2);
  EXPECT_EQ(Int(keys::LifeNumber), 5);
  EXPECT_FALSE(Shown("LifeTimer"));
  EXPECT_EQ(Text(keys::LifeRefillAt), "");
}

TEST_F(LivesTimerTest, AClockTurnedBackOrADamagedMomentWaitsOneIntervalAtMost) {
  const struct {
    const char* name;
    std::string stored;
  } cases[] = {
      {"five hours ahead", (platform::Clock::Now() + platform::TimeSpan::FromSeconds(5 * 3600)).ToBinaryText()},
      {"damaged", "not a moment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    Returning(1);
    store().SetString(keys::LifeRefillAt, c.stored);
    LoadHome();
    Frames(2);
    EXPECT_EQ(Shows(), "00:20:00");
    engine::SceneManager::Unload();
  }
}

TEST_F(LivesTimerTest, LivesBoughtOrWonPastFullStopTheTimerAndLosingOneStartsIt) {
  Returning(3);
  LoadHome();
  Frames(2);
  EXPECT_TRUE(Shown("LifeTimer"));
  store().SetInt(keys::LifeNumber, 7);  // a gift box opened
  Frames(20);
  EXPECT_FALSE(Shown("LifeTimer"));
  EXPECT_EQ(Int(keys::LifeNumber), 7) << "nothing is taken away above five";
  store().SetInt(keys::LifeNumber, 4);  // a level lost one
  ClockForward(5 * kMinutes);
  Frames(20);
  EXPECT_EQ(Shows(), "00:20:00") << "the wait starts when the game first sees fewer than five";
}

}  // namespace
