// The leaderboard screen against a real stack: with the service configured it opens on the
// level's global board, lists a rival's verified run above the player's, gives the player's world
// rank and what became of their run, keeps the device's board one tab away, and says plainly
// when the service cannot be reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/LevelProgress.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "level/LevelScenario.h"
#include "platform/HttpClient.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/OnlineScores.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"

namespace servertest {
namespace {

class GlobalBoardTest : public LevelScenario {
 protected:
  static void SetUpTestSuite() {
    platform::Log::SetQuiet(true);
    platform::PreferenceStore::Instance().OpenInMemory();
    engine::Audio::UseNull();
  }
  void TearDown() override {
    LevelScenario::TearDown();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  }
  // Polls the client as the frame loop would until `done` holds (20 s at most).
  static bool PollUntil(platform::OnlineScores& online, const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      online.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  // Runs frames (in real time, for the network's answers) until `done` holds (10 s at most).
  bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  // The texts of the leaderboard screen's labels, in the order they were made.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    engine::GameObject* screen = Find("leaderboard");
    for (auto* c : scene().ComponentsOfType<engine::TextLabel>()) {
      auto* label = static_cast<engine::TextLabel*>(c);
      for (const engine::GameObject* o = label->gameObject(); o; o = o->parent())
        if (o == screen) texts.push_back(label->text());
    }
    return texts;
  }
  bool Shows(const std::string& text) {
    const auto texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(GlobalBoardTest, ListsVerifiedRunsWithThePlayersRankAndRunsAndKeepsTheLocalBoardATabAway) {
  Stack stack;
  // A rival's run, verified before the player's.
  const Player rival = stack.Register("Rival Ruth");
  const OpenedRun rivalRun = stack.Open(rival);
  const json rivalLog = HonestLog(rivalRun, 1, SomeInputs(rivalRun, 0));
  ASSERT_EQ(stack.Submit(rival, rivalRun, rivalLog).status, 202);
  ASSERT_EQ(stack.AwaitDecision(rival, rivalRun.id).body.value("status", ""), "verified");
  const int64_t rivalScore = rivalLog["score"].get<int64_t>();

  // The game, through its own client: registered, a run of level 1 played and sent.
  auto service = std::make_unique<platform::OnlineScores>("http://127.0.0.1:" + std::to_string(stack.port()),
                                                          std::make_unique<platform::LocalLeaderboard>(":memory:"),
                                                          platform::HttpClient::Make());
  platform::OnlineScores& online = *service;
  std::vector<std::string> lines;
  online.trace = [&lines](const std::string& line) { lines.push_back(line); };
  online.Activate();
  ASSERT_TRUE(PollUntil(online, [&] { return !online.playerId().empty(); }));
  std::optional<platform::GameServices::RunTicket> ticket;
  bool answered = false;
  online.RequestTicket(1, [&](std::optional<platform::GameServices::RunTicket> t) {
    ticket = std::move(t);
    answered = true;
  });
  ASSERT_TRUE(PollUntil(online, [&] { return answered; }));
  ASSERT_TRUE(ticket.has_value());
  const OpenedRun mine{ticket->runId, ticket->ticket, ticket->seed};
  json myLog = HonestLog(mine, 1, SomeInputs(mine, 1));
  const int64_t myScore = myLog["score"].get<int64_t>();
  ASSERT_NE(myScore, rivalScore) << "the two runs play differently, so that their order is known";
  online.ReportRun(myScore, levels::LeaderboardId(1), mine.id, myLog.dump(), nullptr);
  const std::string verified = "online run " + mine.id + " verified " + std::to_string(myScore);
  ASSERT_TRUE(PollUntil(online, [&] { return std::count(lines.begin(), lines.end(), verified) == 1; }));
  platform::GameServices::Use(std::move(service));

  Start();
  ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
  Frames(2);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
  Frames(2);
  ASSERT_NE(Find("leaderboard"), nullptr);
  ASSERT_NE(Find("leaderboardLocal"), nullptr) << "the tabs show with a service";
  EXPECT_TRUE(Shows("Your run " + std::to_string(myScore) + ": verified")) << "known at once, from the device";
  ASSERT_TRUE(FramesUntil([&] { return Count("board leaderboard global 2 rank " +
                                             std::string(myScore > rivalScore ? "1" : "2")) == 1; }));
  const auto texts = Texts();
  const auto at = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) - texts.begin(); };
  const bool iLead = myScore > rivalScore;
  const auto rivalRow = at(iLead ? "2." : "1.");
  ASSERT_LT(rivalRow + 2, static_cast<std::ptrdiff_t>(texts.size()));
  EXPECT_EQ(texts[rivalRow + 1], std::to_string(rivalScore));
  EXPECT_EQ(texts[rivalRow + 2], "Rival Ruth");
  EXPECT_EQ(texts[at(iLead ? "1." : "2.") + 1], std::to_string(myScore));
  EXPECT_TRUE(Shows("World rank: #" + std::string(iLead ? "1" : "2") + "   Best Score: " + std::to_string(myScore)));

  // The device's board, one tab away, and back.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardLocal"));
  Frames(2);
  EXPECT_EQ(Count("board leaderboard local"), 1);
  EXPECT_FALSE(Shows("Rival Ruth")) << "the local board holds this device's scores only";

  // The service goes down: the global tab says so, and the screen goes on.
  stack.KillService();
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardGlobal"));
  EXPECT_TRUE(FramesUntil([&] { return Shows("The score service cannot be reached"); }));
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "closeOverlay"));
  Frames(2);
  EXPECT_EQ(Find("leaderboard"), nullptr);
}

}  // namespace
}  // namespace servertest
