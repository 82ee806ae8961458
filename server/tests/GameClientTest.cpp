// The game's own online client (platform/OnlineScores.h, libcurl underneath) against a real
// stack: it registers once, gets a ticket, sends a run once it is left, and a run it could not
// send (the service down) waits in the record and goes once, at the next start; what became of
// each run is kept there too.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/RunLog.h"
#include "platform/HttpClient.h"
#include "platform/LocalLeaderboard.h"
#include "platform/OnlineScores.h"
#include "platform/PreferenceStore.h"
#include "replay/Replay.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"

namespace servertest {
namespace {

using platform::GameServices;
using platform::OnlineScores;

class GameClient {
 public:
  GameClient(int port, platform::PreferenceStore& record)
      : online_("http://127.0.0.1:" + std::to_string(port),
                std::make_unique<platform::LocalLeaderboard>(":memory:", &record), platform::HttpClient::Make(), &record) {
    online_.trace = [this](const std::string& line) { lines.push_back(line); };
    online_.Activate();
  }
  // Polls as the frame loop would until `done` holds (10 s at most).
  bool PollUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      online_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }
  std::optional<GameServices::RunTicket> Ticket() {
    bool answered = false;
    std::optional<GameServices::RunTicket> ticket;
    EXPECT_TRUE(online_.RequestTicket(1, [&](std::optional<GameServices::RunTicket> t) {
      ticket = std::move(t);
      answered = true;
    }));
    EXPECT_TRUE(PollUntil([&] { return answered; }));
    return ticket;
  }
  // Reports a short run of level 1 played under `ticket`.
  void Report(const GameServices::RunTicket& ticket) {
    RunLog log;
    log.ticket = ticket.ticket;
    log.levelHash = replay::KnownLevelHash(1).value_or("");
    log.version = KnownVersion();
    log.inputs = {ticket.seed, 5, 300, {}, {}};
    online_.ReportRun(0, "high_score", ticket.runId, RunLogToJson(log), nullptr);
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

  OnlineScores online_;
  std::vector<std::string> lines;
};

TEST(GameClient, RegistersOnceAndSendsEachRunOnceEvenAcrossAServiceThatWasDown) {
  Stack stack(StackOptions().Workers(0));  // no worker: the runs stay queued, as sent
  platform::PreferenceStore record;
  record.OpenInMemory();

  std::string player;
  {
    GameClient game(stack.port(), record);
    ASSERT_TRUE(game.PollUntil([&] { return !game.online_.playerId().empty(); })) << "registered";
    player = game.online_.playerId();
    const auto ticket = game.Ticket();
    ASSERT_TRUE(ticket.has_value());
    EXPECT_EQ(game.Count("online run " + ticket->runId + " ticket"), 1);
    game.Report(*ticket);
    ASSERT_TRUE(game.PollUntil([&] { return game.Count("online run " + ticket->runId + " queued") == 1; }));
    EXPECT_EQ(game.online_.UnsentRuns(), 0u);

    // The service goes down with a run on its way: the run waits in the record.
    const auto second = game.Ticket();
    ASSERT_TRUE(second.has_value());
    stack.KillService();
    game.Report(*second);
    game.PollUntil([&] { return game.online_.ReportsInFlight() == 0; });
    EXPECT_EQ(game.online_.UnsentRuns(), 1u);
    EXPECT_EQ(game.Count("online run " + second->runId + " queued"), 0);
  }
  stack.StartService();
  GameClient again(stack.port(), record);  // the next start, on the same record
  EXPECT_EQ(again.online_.playerId(), player) << "registered once per service address";
  ASSERT_TRUE(again.PollUntil([&] { return again.online_.UnsentRuns() == 0; }));
  EXPECT_EQ(again.lines.size(), 1u);
  ASSERT_FALSE(again.lines.empty());
  EXPECT_NE(again.lines[0].find(" queued"), std::string::npos) << again.lines[0];
  for (int i = 0; i < 30; ++i) again.online_.Poll();
  EXPECT_EQ(again.lines.size(), 1u) << "nothing sent twice";
}

// What became of each run is kept with the record: a run still queued when the game closed is
// asked for again at the next start, and ends verified (with the replayed score) or rejected
// (with the service's reason).
TEST(GameClient, KeepsEachRunsStatusAndAsksAgainAtTheNextStartForRunsStillQueued) {
  Stack stack(StackOptions().Workers(0));  // the runs wait in the queue until a worker starts
  platform::PreferenceStore record;
  record.OpenInMemory();
  const std::string board = "high_score";
  std::string honestId, forgedId;
  int64_t honestScore = 0;
  {
    GameClient game(stack.port(), record);
    for (const bool honest : {true, false}) {
      const auto ticket = game.Ticket();
      ASSERT_TRUE(ticket.has_value());
      const OpenedRun run{ticket->runId, ticket->ticket, ticket->seed};
      json log = HonestLog(run, 1, SomeInputs(run, 0));
      if (!honest) log["score"] = log["score"].get<int64_t>() + 100;  // a claim the replay does not make
      (honest ? honestId : forgedId) = run.id;
      if (honest) honestScore = log["score"].get<int64_t>();
      game.online_.ReportRun(log["score"].get<int64_t>(), board, run.id, log.dump(), nullptr);
    }
    const auto runs = game.online_.RecentRuns(board);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].runId, forgedId) << "newest first";
    EXPECT_EQ(runs[0].status, "unsent");
    ASSERT_TRUE(game.PollUntil([&] { return game.Count("online run " + forgedId + " queued") == 1; }));
    for (const auto& run : game.online_.RecentRuns(board)) EXPECT_EQ(run.status, "queued") << run.runId;
    EXPECT_TRUE(game.online_.RecentRuns("high_score_level2").empty()) << "each board its own";
  }
  stack.StartWorker();
  GameClient again(stack.port(), record);
  const auto status = [&](const std::string& id) {
    for (const auto& run : again.online_.RecentRuns(board))
      if (run.runId == id) return run;
    return OnlineScores::RecentRun{};
  };
  ASSERT_TRUE(again.PollUntil([&] { return status(honestId).status != "queued" && status(forgedId).status != "queued"; }));
  EXPECT_EQ(status(honestId).status, "verified");
  EXPECT_EQ(status(honestId).score, honestScore);
  EXPECT_EQ(status(forgedId).status, "rejected");
  EXPECT_FALSE(status(forgedId).reason.empty());

  // Both verdicts came after the game that sent the runs was closed: each is there to tell the
  // player once, at this start, and not again at the next.
  std::vector<std::string> told;
  while (const auto verdict = again.online_.TakeUntold()) told.push_back(verdict->runId + " " + verdict->status);
  std::sort(told.begin(), told.end());
  std::vector<std::string> expected{honestId + " verified", forgedId + " rejected"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(told, expected);
  GameClient third(stack.port(), record);
  EXPECT_FALSE(third.online_.TakeUntold().has_value());
}

}  // namespace
}  // namespace servertest
