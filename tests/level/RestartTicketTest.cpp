// A restart from the pause or result board asks for the next run's online ticket, as the
// loading scene does before a level: the level is built again under the ticket when it comes,
// and on its own seed once a silent service has had its few seconds. Frames go on meanwhile,
// and the board's buttons take nothing more (the run left is reported once).
#include <chrono>
#include <memory>

#include "core/LevelRun.h"
#include "core/RunTicketWait.h"
#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "level/LevelScenario.h"
#include "level/MenuGame.h"
#include "platform/LocalLeaderboard.h"
#include "platform/TicketService.h"

namespace {

class RestartTicketTest : public LevelScenario {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<TicketService>();
    service = owned.get();
    platform::GameServices::Use(std::move(owned));
  }
  void TearDown() override {
    LevelScenario::TearDown();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  }
  MenuGame* menu() { return Find("MenuGame")->GetComponent<MenuGame>(); }
  int Builds() const { return Count("scene Scene1"); }  // each time the level scene is built
  // Into play, then the pause board's restart.
  void PauseAndRestart() {
    ASSERT_LT(RunUntil(PlayState::Play), 1200);
    Frames(30);
    menu()->pauseButton->Click();
    menu()->pgRestartButton->Click();
  }

  TicketService* service = nullptr;
};

TEST_F(RestartTicketTest, ARestartedRunPlaysUnderTheTicketThatCameForIt) {
  Start();
  service->silent = true;  // the first level was opened without a ticket
  PauseAndRestart();
  service->silent = false;
  const int builds = Builds();
  Frames(3);
  EXPECT_EQ(service->asked, 1);
  EXPECT_EQ(Builds(), builds + 1) << "the level was built again";
  EXPECT_EQ(LevelRun::RunId(), TicketService::kRunId);
  EXPECT_EQ(LevelRun::Inputs().seed, TicketService::kSeed);
  EXPECT_EQ(LevelRun::Log(0).ticket, "signed.ticket");
}

TEST_F(RestartTicketTest, ASilentServiceHoldsARestartAFewSecondsAtMostAndFramesGoOn) {
  Start();
  service->silent = true;
  PauseAndRestart();
  const int builds = Builds();
  const auto asked = std::chrono::steady_clock::now();
  // The board stays while the ticket is awaited; another press on it does nothing.
  menu()->pgHomeButton->Click();
  menu()->pgRestartButton->Click();
  int frames = 0;
  while (Builds() == builds && std::chrono::steady_clock::now() - asked < std::chrono::seconds(6)) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(Builds(), builds + 1) << "a silent service is not waited for for ever";
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count(),
            RunTicketWait::kWaitSeconds - 0.1);
  EXPECT_GT(frames, 10) << "frames were drawn while the ticket was awaited";
  EXPECT_EQ(Count("scene " + std::string(scenes::Home)), 0) << "the home button did not take the player away";
  int saves = 0;
  for (const auto& e : events) saves += e.rfind("save ", 0) == 0;
  EXPECT_EQ(saves, 1) << "the run left was saved and reported once";
  EXPECT_EQ(service->asked, 1);
  EXPECT_TRUE(LevelRun::RunId().empty());
  EXPECT_NE(LevelRun::Inputs().seed, TicketService::kSeed);
}

}  // namespace
