// Processes killed at the worst moment: a worker holding runs, the service in the middle of
// requests, Redis itself (restarted from its AOF). No run whose submission was acknowledged is
// lost, and none is decided twice.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "server/common/Store.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"

namespace servertest {
namespace {

struct Sent {
  Player player;
  OpenedRun run;
  json log;
};

// `count` players, each with one run logged (claiming what the replay gives).
std::vector<Sent> Prepare(Stack& stack, int count) {
  std::vector<Sent> out;
  for (int i = 0; i < count; ++i) {
    Sent s;
    s.player = stack.Register("Runner " + std::to_string(i));
    s.run = stack.Open(s.player);
    s.log = HonestLog(s.run, 1, SomeInputs(s.run, i));
    out.push_back(std::move(s));
  }
  return out;
}

// Every run decided; none left pending; each verified run's player on the board with that
// score; and no run decided twice (a worker prints a line for each verdict it wrote; one
// killed between writing and printing leaves a run without a line, never one with two).
void ExpectEachDecidedOnce(Stack& stack, const std::vector<Sent>& sent) {
  std::set<std::string> ids;
  for (const Sent& s : sent) {
    const Answer a = stack.AwaitDecision(s.player, s.run.id);
    ASSERT_EQ(a.status, 200) << a.text;
    EXPECT_NE(a.body.value("status", ""), "queued") << s.run.id;
    if (a.body.value("status", "") == "verified") {
      const auto score = stack.db().Command({"ZSCORE", server::BoardKey(1), s.player.id});
      EXPECT_EQ(score.str, std::to_string(a.body.value("score", -1))) << s.run.id;
    } else {
      EXPECT_EQ(stack.db().Command({"ZSCORE", server::BoardKey(1), s.player.id}).type, server::RedisReply::Type::Nil);
    }
    EXPECT_FALSE(stack.db().Command({"HGET", server::RunKey(s.run.id), "decided_by"}).str.empty()) << s.run.id;
    ids.insert(s.run.id);
  }
  const auto pending = stack.db().Command({"XPENDING", server::StreamKey(1), server::kGroup});
  EXPECT_EQ(pending.elements.at(0).integer, 0) << "entries left pending";
  std::multiset<std::string> decided;
  for (const std::string& line : stack.WorkerLines()) {
    const auto space = line.find(' ');
    decided.insert(line.substr(space + 1, 32));
  }
  for (const std::string& id : ids) EXPECT_LE(decided.count(id), 1u) << id;
  EXPECT_LE(decided.size(), ids.size());
}

TEST(Faults, RunsHeldByAKilledWorkerAreClaimedByAnother) {
  Stack stack(StackOptions().Workers(0).ClaimIdle(0.3));
  const auto sent = Prepare(stack, 24);
  for (const Sent& s : sent) ASSERT_EQ(stack.Submit(s.player, s.run, s.log).status, 202);
  // A worker that read six entries and died before deciding any (as a kill -9 between the
  // read and the verdict leaves them).
  server::EnsureGroup(stack.db(), 1);
  const auto held = stack.db().Command(
      {"XREADGROUP", "GROUP", server::kGroup, "dead-worker", "COUNT", "6", "STREAMS", server::StreamKey(1), ">"});
  ASSERT_EQ(held.elements.at(0).elements.at(1).elements.size(), 6u);
  // And a real worker killed while it works through the rest.
  stack.StartWorker();
  for (int i = 0; i < 200 && stack.WorkerLines().size() < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  stack.KillWorker(0);
  stack.StartWorker();
  ExpectEachDecidedOnce(stack, sent);
}

TEST(Faults, TheServiceKilledMidRequestLosesNoAcknowledgedRun) {
  Stack stack(StackOptions().Workers(2));
  const auto sent = Prepare(stack, 40);
  std::vector<int> answers(sent.size(), 0);
  std::atomic<size_t> next{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < 6; ++c)
    clients.emplace_back([&] {
      for (size_t i; (i = next++) < sent.size();) answers[i] = stack.Submit(sent[i].player, sent[i].run, sent[i].log).status;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(15));
  stack.KillService();
  for (auto& t : clients) t.join();
  stack.StartService();
  // What got no answer is sent again, as the game does; the same PUT twice is harmless.
  int unanswered = 0;
  for (size_t i = 0; i < sent.size(); ++i) {
    if (answers[i] == 202) continue;
    ++unanswered;
    const Answer again = stack.Submit(sent[i].player, sent[i].run, sent[i].log);
    EXPECT_EQ(again.status, 202) << again.text;
  }
  std::printf("service killed mid-request: %d of %zu submissions unanswered and sent again\n", unanswered, sent.size());
  ExpectEachDecidedOnce(stack, sent);
}

TEST(Faults, RedisKilledAndRestartedFromItsAofKeepsEveryAcknowledgedRun) {
  Stack stack(StackOptions().Workers(0));
  const auto sent = Prepare(stack, 30);
  for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(stack.Submit(sent[i].player, sent[i].run, sent[i].log).status, 202);
  stack.redis().KillHard();
  EXPECT_EQ(stack.Request("GET", "/v1/health").status, 503);
  stack.redis().Start();
  // The service and the workers connect again by themselves.
  stack.StartWorker();
  stack.StartWorker();
  // The last runs decided while Redis dies under the workers once more.
  for (int i = 0; i < 200 && stack.WorkerLines().size() < 10; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  stack.redis().KillHard();
  stack.redis().Start();
  ExpectEachDecidedOnce(stack, sent);
}

}  // namespace
}  // namespace servertest
