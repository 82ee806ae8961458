// The loading scene with an online board: it asks for the run's ticket, opens the level when it
// comes (the level laid by the ticket's seed, its log carrying the run id and ticket), and does
// not wait for ever for a service that says nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/Content.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "meta/MenuLoading.h"
#include "platform/Clock.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"
#include "platform/PreferenceStore.h"
#include "platform/TicketService.h"

namespace {

class MenuLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterContent({});
    auto& store = platform::PreferenceStore::Instance();
    store.DeleteAll();
    store.SetInt(keys::LevelNumber, 1);
    store.SetInt(keys::LifeNumber, 5);
    store.SetInt(keys::Music, 0);
    engine::Time::Reset();
    platform::Clock::UseScripted(*platform::DateTime::FromBinaryText("-8584556379000000000"));
    auto owned = std::make_unique<TicketService>();
    service = owned.get();
    platform::GameServices::Use(std::move(owned));
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
    platform::Clock::UseSystem();
  }
  // Frames until the level scene is up (at most `seconds` of wall-clock time).
  bool LevelWithin(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (engine::SceneManager::ActiveSceneName() != scenes::FirstLevel && std::chrono::steady_clock::now() < until)
      runtime.RunFrame();
    return engine::SceneManager::ActiveSceneName() == scenes::FirstLevel;
  }

  engine::Runtime runtime;
  TicketService* service = nullptr;
};

TEST_F(MenuLoadingTest, ATicketLaysTheLevelWithItsSeedAndGoesWithTheReport) {
  ASSERT_TRUE(engine::SceneManager::LoadNow(scenes::Loading));
  ASSERT_TRUE(LevelWithin(2));
  EXPECT_EQ(LevelRun::Inputs().seed, 424242u);
  EXPECT_EQ(LevelRun::RunId(), "0123456789abcdef0123456789abcdef");
  const RunLog log = LevelRun::Log(10);
  EXPECT_EQ(log.ticket, "signed.ticket");

  // The next level without a ticket is a local run on a seed of its own.
  service->silent = true;
  ASSERT_TRUE(engine::SceneManager::LoadNow(scenes::Loading));
  const auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(LevelWithin(MenuLoading::kTicketWaitSeconds + 2)) << "a silent service is not waited for for ever";
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count(),
            MenuLoading::kTicketWaitSeconds - 0.1);
  EXPECT_TRUE(LevelRun::RunId().empty());
  EXPECT_NE(LevelRun::Inputs().seed, 424242u);
  EXPECT_TRUE(LevelRun::Log(10).ticket.empty());
}

// Back while the level is on its way is taken (the browser's back would otherwise leave the
// page) and calls nothing back: the level still opens.
TEST_F(MenuLoadingTest, BackWhileTheLevelLoadsIsTakenAndTheLevelStillOpens) {
  service->silent = true;
  ASSERT_TRUE(engine::SceneManager::LoadNow(scenes::Loading));
  runtime.RunFrame();
  engine::Input::InjectBack();
  runtime.RunFrame();
  EXPECT_TRUE(engine::Input::BackDown());
  EXPECT_TRUE(engine::Input::BackUsed());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), scenes::Loading);
  ASSERT_TRUE(LevelWithin(MenuLoading::kTicketWaitSeconds + 2));
}

}  // namespace
