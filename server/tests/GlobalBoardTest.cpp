// The leaderboard screen against a real stack: with the service configured it opens on the
// level's global board, lists a rival's verified run above the player's, gives the player's world
// rank and what became of their run, keeps the device's board one tab away, and says plainly
// when the service cannot be reached. A run of the board plays back in its level and leaves the
// player's record as it was; the player renames on the board by the service's rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/WatchRun.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "level/LevelScenario.h"
#include "platform/HttpClient.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/OnlineScores.h"
#include "server/common/Store.h"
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
  // The texts of the leaderboard screen's labels (or another screen's), in the order they were made.
  std::vector<std::string> Texts(const char* screenName = "leaderboard") {
    std::vector<std::string> texts;
    engine::GameObject* screen = Find(screenName);
    for (auto* c : scene().ComponentsOfType<engine::TextLabel>()) {
      auto* label = static_cast<engine::TextLabel*>(c);
      for (const engine::GameObject* o = label->gameObject(); o; o = o->parent())
        if (o == screen) texts.push_back(label->text());
    }
    return texts;
  }
  bool Shows(const std::string& text, const char* screenName = "leaderboard") {
    const auto texts = Texts(screenName);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // A rival's run of level 1, verified on the board; its score. Its seed comes from the service,
  // and short runs of two seeds can score alike: with `unlike`, the first way of playing the seed
  // that scores otherwise, so that the order on the board is known.
  static int64_t RivalRun(Stack& stack, const std::string& name, int variant = 0,
                          std::optional<int64_t> unlike = std::nullopt) {
    const Player rival = stack.Register(name);
    const OpenedRun run = stack.Open(rival);
    json log = HonestLog(run, 1, SomeInputs(run, variant));
    for (int other = variant + 1; unlike && log["score"].get<int64_t>() == *unlike && other <= variant + 8; ++other)
      log = HonestLog(run, 1, SomeInputs(run, other));
    EXPECT_EQ(stack.Submit(rival, run, log).status, 202);
    EXPECT_EQ(stack.AwaitDecision(rival, run.id).body.value("status", ""), "verified");
    return log["score"].get<int64_t>();
  }
  // The game's own client of the stack, registered.
  static std::unique_ptr<platform::OnlineScores> Client(Stack& stack, std::vector<std::string>* lines = nullptr) {
    auto online = std::make_unique<platform::OnlineScores>("http://127.0.0.1:" + std::to_string(stack.port()),
                                                           std::make_unique<platform::LocalLeaderboard>(":memory:"),
                                                           platform::HttpClient::Make());
    if (lines) online->trace = [lines](const std::string& line) { lines->push_back(line); };
    online->Activate();
    EXPECT_TRUE(PollUntil(*online, [&] { return !online->playerId().empty(); }));
    return online;
  }
  // A ticket for a run of level 1 through the game's own client (none when the service gave none).
  static std::optional<OpenedRun> TicketFor(platform::OnlineScores& online) {
    std::optional<platform::GameServices::RunTicket> ticket;
    bool answered = false;
    online.RequestTicket(1, [&](std::optional<platform::GameServices::RunTicket> t) {
      ticket = std::move(t);
      answered = true;
    });
    EXPECT_TRUE(PollUntil(online, [&] { return answered; }));
    if (!ticket) return std::nullopt;
    return OpenedRun{ticket->runId, ticket->ticket, ticket->seed};
  }
  // A run of level 1 sent through the game's own client, claiming its honest score plus `lie`;
  // returns the claim once the client has the status `until` for it.
  static int64_t PlayedRun(platform::OnlineScores& online, int variant, int64_t lie, const std::string& until) {
    const std::optional<OpenedRun> opened = TicketFor(online);
    if (!opened) return -1;
    const OpenedRun& run = *opened;
    json log = HonestLog(run, 1, SomeInputs(run, variant));
    const int64_t claim = log["score"].get<int64_t>() + lie;
    log["score"] = claim;
    online.ReportRun(claim, levels::LeaderboardId(1), run.id, log.dump(), nullptr);
    EXPECT_TRUE(PollUntil(online, [&] {
      const auto runs = online.RecentRuns(levels::LeaderboardId(1), 1);
      return !runs.empty() && runs[0].status == until;
    })) << until;
    return claim;
  }
  // Opens the leaderboard from the home screen and waits for the global board of `entries`.
  void OpenBoard(size_t entries) {
    ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0"));
    Frames(2);
    ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "socialButton"));
    ASSERT_TRUE(FramesUntil([&] {
      for (const std::string& e : events)
        if (e.starts_with("board leaderboard global " + std::to_string(entries) + " rank")) return true;
      return false;
    }));
  }
  // The record's values but the online service's bookkeeping.
  static std::vector<std::string> Record() {
    std::vector<std::string> values;
    for (const auto& e : platform::PreferenceStore::Instance().Entries())
      if (!e.key.starts_with("Online"))
        values.push_back(e.key + "=" + (e.isInt ? std::to_string(e.intValue) : e.textValue));
    return values;
  }
};

TEST_F(GlobalBoardTest, ListsVerifiedRunsWithThePlayersRankAndRunsAndKeepsTheLocalBoardATabAway) {
  Stack stack;
  // A rival's run, verified before the player's.
  const int64_t rivalScore = RivalRun(stack, "Rival Ruth");

  // The game, through its own client: registered, a run of level 1 played and sent.
  auto service = std::make_unique<platform::OnlineScores>("http://127.0.0.1:" + std::to_string(stack.port()),
                                                          std::make_unique<platform::LocalLeaderboard>(":memory:"),
                                                          platform::HttpClient::Make());
  platform::OnlineScores& online = *service;
  std::vector<std::string> lines;
  online.trace = [&lines](const std::string& line) { lines.push_back(line); };
  online.Activate();
  ASSERT_TRUE(PollUntil(online, [&] { return !online.playerId().empty(); }));
  const std::optional<OpenedRun> opened = TicketFor(online);
  ASSERT_TRUE(opened.has_value());
  const OpenedRun mine = *opened;
  // Both seeds come from the service, and short runs of two seeds can score alike: take the first
  // way of playing this seed that scores differently from the rival, so that the order is known.
  json myLog;
  for (int variant = 1; variant <= 8; ++variant) {
    myLog = HonestLog(mine, 1, SomeInputs(mine, variant));
    if (myLog["score"].get<int64_t>() != rivalScore) break;
  }
  const int64_t myScore = myLog["score"].get<int64_t>();
  ASSERT_NE(myScore, rivalScore) << "no way of playing the seed scored differently from the rival";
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

  // The player's own run, a tab away: known at once, from the device.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRuns"));
  Frames(2);
  EXPECT_TRUE(Shows("Your run " + std::to_string(myScore) + ": verified"));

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

TEST_F(GlobalBoardTest, AnEntryPlaysBackInItsLevelWithPauseAndAWayOutAndTheRecordStaysAsItWas) {
  Stack stack;
  const int64_t ruth = RivalRun(stack, "Rival Ruth", 0), rob = RivalRun(stack, "Rival Rob", 1, ruth);
  ASSERT_NE(ruth, rob) << "no way of playing the seed scored differently from the rival";
  const std::string second = ruth < rob ? "Rival Ruth" : "Rival Rob";
  platform::GameServices::Use(Client(stack));
  // Level 1's own text (a watched run plays only on the text it was played on).
  Start(LevelOne(), 2);
  auto& store = platform::PreferenceStore::Instance();
  store.SetInt(keys::TotalCoin, 40);
  store.SetInt(levels::BestScoreKey(1), 7);
  OpenBoard(2);
  std::vector<std::string> before = Record();

  // A tap on the second line only chooses it: the strip moves there and nothing is fetched.
  const auto stripY = [&] { return Find("Selection")->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
  const auto rowY = [&](const char* row) { return Find(row)->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
  EXPECT_EQ(stripY(), rowY("leaderboardRow1"));
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRow2"));
  Frames(2);
  EXPECT_EQ(Count("board leaderboard select 2"), 1);
  EXPECT_EQ(stripY(), rowY("leaderboardRow2"));
  EXPECT_EQ(Count("board leaderboard watch 2"), 0);
  EXPECT_FALSE(Shows("Fetching the run"));
  // A second tap on the chosen line watches it, as Watch does.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRow2"));
  Frames(1);
  EXPECT_EQ(Count("board leaderboard watch 2"), 1);
  // The board says it is fetching while it waits (the service's answer can come within that same
  // frame, and the level be up already: seen under the sanitizers).
  if (Find("leaderboard")) {
    EXPECT_TRUE(Shows("Fetching the run"));
  }
  ASSERT_TRUE(FramesUntil([&] { return engine::SceneManager::ActiveSceneName() == "Scene1" && Find("WatchBanner"); }))
      << ::testing::PrintToString(events);
  ASSERT_TRUE(LevelRun::Replaying());
  bool named = false;
  for (auto* c : scene().ComponentsOfType<engine::TextLabel>())
    named |= static_cast<engine::TextLabel*>(c)->text() == "Watching the run of " + second;
  EXPECT_TRUE(named) << "whose run it is";

  // It plays (the run's own steps), the pause button holds it and lets it go again.
  Frames(300);
  const int64_t steps = LevelRun::Steps();
  EXPECT_GT(steps, 100);
  // (A click: the run may be over by now, its board up, and the button hidden under it.)
  engine::Button* pause = Find("pauseButton")->GetComponent<engine::Button>();
  pause->Click();
  Frames(2);
  const int64_t held = LevelRun::Steps();
  Frames(60);
  EXPECT_EQ(LevelRun::Steps(), held) << "held by the viewer's pause";
  pause->Click();
  Frames(30);
  EXPECT_GT(LevelRun::Steps(), held);

  // The button out goes back to the board, with the record as it was and the game's own again.
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "watchLeave"));
  Frames(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Scene0");
  EXPECT_NE(Find("leaderboard"), nullptr) << "back on the leaderboard";
  EXPECT_FALSE(LevelRun::Replaying());
  EXPECT_FALSE(store.InScratch());
  EXPECT_EQ(content::Watched(), nullptr);
  Frames(2);
  EXPECT_EQ(Record(), before) << "no coins, lives, progress or best score from the watched run";
  EXPECT_EQ(platform::GameServices::Instance().ReportsInFlight(), 0u);
  auto& online = dynamic_cast<platform::OnlineScores&>(platform::GameServices::Instance());
  EXPECT_EQ(online.UnsentRuns(), 0u) << "nothing of the watched run is sent";
  EXPECT_TRUE(online.RecentRuns(levels::LeaderboardId(1)).empty());
  store.SetInt(keys::TotalCoin, 41);
  EXPECT_EQ(store.GetInt(keys::TotalCoin), 41);
  before = Record();

  // Escape leaves a watch too.
  ASSERT_TRUE(FramesUntil([&] { return Count("board leaderboard global 2 rank none") >= 2; }));
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardWatch"));
  ASSERT_TRUE(FramesUntil([&] { return engine::SceneManager::ActiveSceneName() == "Scene1"; }));
  Frames(120);
  engine::Input::InjectBack();
  ASSERT_TRUE(FramesUntil([&] { return Find("leaderboard") != nullptr; }));
  EXPECT_FALSE(LevelRun::Replaying());

  // A fetch that fails says so and stays on the board.
  ASSERT_TRUE(FramesUntil([&] { return Count("board leaderboard global 2 rank none") >= 3; }));
  stack.KillService();
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardWatch"));
  EXPECT_TRUE(FramesUntil([&] { return Shows("This run could not be fetched"); }));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Scene0");
  EXPECT_EQ(Record(), before);
}

TEST_F(GlobalBoardTest, TheRenameFieldRefusesWhatTheServiceWouldAndTheNewNameShowsOnTheBoard) {
  Stack stack;
  std::vector<std::string> lines;
  std::unique_ptr<platform::OnlineScores> client = Client(stack, &lines);
  platform::OnlineScores& online = *client;
  // A verified run of the player's, so that the name is on the board.
  const std::optional<OpenedRun> opened = TicketFor(online);
  ASSERT_TRUE(opened.has_value());
  const OpenedRun mine = *opened;
  const json myLog = HonestLog(mine, 1, SomeInputs(mine, 1));
  online.ReportRun(myLog["score"].get<int64_t>(), levels::LeaderboardId(1), mine.id, myLog.dump(), nullptr);
  ASSERT_TRUE(PollUntil(online, [&] { return online.RecentRuns(levels::LeaderboardId(1)).at(0).status == "verified"; }));
  const std::string id = online.playerId(), first = online.playerName();
  platform::GameServices::Use(std::move(client));

  Start();
  OpenBoard(1);
  EXPECT_TRUE(Shows(first));
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRuns"));
  Frames(2);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRename"));
  Frames(2);
  ASSERT_NE(Find("renameField"), nullptr);
  auto* field = Find("renameField")->GetComponent<engine::TextField>();
  EXPECT_EQ(field->text(), first) << "the name as the boards show it";
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(engine::Input::TextEntryActive());

  // Only spaces: refused here, by the service's own rule, and never sent.
  field->SetText("    ");
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "renameSave"));
  Frames(2);
  EXPECT_TRUE(Shows("A name has 1 to 24 letters and no control characters", "renameBoard"));
  EXPECT_EQ(stack.db().Command({"HGET", server::PlayerKey(id), "name"}).str, first);

  // Typed as a player types: the keys' text, backspaces by whole characters.
  field->SetText("");
  engine::Input::InjectText("  Zoë Runnerß");
  Frames(1);
  field->Backspace();
  EXPECT_EQ(field->text(), "  Zoë Runner");
  engine::Input::InjectText("\n!");  // a newline never gets in
  Frames(1);
  EXPECT_EQ(field->text(), "  Zoë Runner!");
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "renameSave"));
  ASSERT_TRUE(FramesUntil([&] { return Count("board leaderboard rename done") == 1; }));
  EXPECT_EQ(stack.db().Command({"HGET", server::PlayerKey(id), "name"}).str, "Zoë Runner!") << "trimmed";
  Frames(2);
  EXPECT_EQ(Find("renameBoard"), nullptr);
  EXPECT_FALSE(engine::Input::TextEntryActive());
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardGlobal"));
  ASSERT_TRUE(FramesUntil([&] { return Shows("Zoë Runner!"); })) << "the board again, with the new name";
}

TEST_F(GlobalBoardTest, YourRunsShowsEachOfThePlayersLatestRunsWithWhatTheServiceMadeOfIt) {
  Stack stack;
  std::unique_ptr<platform::OnlineScores> client = Client(stack);
  platform::OnlineScores& online = *client;
  const int64_t verified = PlayedRun(online, 0, 0, "verified");
  const int64_t lied = PlayedRun(online, 1, 1, "rejected");  // a claim the replay does not give
  stack.KillWorker(0);                                       // nobody left to decide the next one
  const int64_t waiting = PlayedRun(online, 2, 0, "queued");
  const std::string reason = online.RecentRuns(levels::LeaderboardId(1), 3).at(1).reason;
  ASSERT_FALSE(reason.empty());
  platform::GameServices::Use(std::move(client));

  Start();
  OpenBoard(1);
  ASSERT_TRUE(engine::Canvas::PressNextFrame(scene(), "leaderboardRuns"));
  Frames(2);
  const auto texts = Texts();
  const std::vector<std::string> expected{"Your run " + std::to_string(waiting) + ": queued",
                                          "Your run " + std::to_string(lied) + ": rejected", "(" + reason + ")",
                                          "Your run " + std::to_string(verified) + ": verified"};
  const auto first = std::find(texts.begin(), texts.end(), expected[0]);
  ASSERT_NE(first, texts.end()) << ::testing::PrintToString(texts);
  EXPECT_EQ(std::vector<std::string>(first, first + std::min<std::ptrdiff_t>(4, texts.end() - first)), expected)
      << "the latest first, the reason under the refusal";
  EXPECT_EQ(Find("leaderboardWatch"), nullptr) << "nothing to watch here";
  EXPECT_TRUE(FramesUntil([&] { return Count("board leaderboard runs 1 rank 1") == 1; }));
}

}  // namespace
}  // namespace servertest
