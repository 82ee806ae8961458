// Forged and broken submissions against a real stack: each is refused with its reason, and
// nothing of it reaches a board.
#include <gtest/gtest.h>

#include <thread>

#include "server/common/Reasons.h"
#include "server/common/Store.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"

namespace servertest {
namespace {

namespace reasons = server::reasons;

// The board of level 1 holds nobody.
void ExpectEmptyBoard(Stack& stack) {
  const Answer board = stack.Board(1);
  ASSERT_EQ(board.status, 200) << board.text;
  EXPECT_EQ(board.body["total"], 0) << board.text;
}

TEST(Forgery, LogsRefusedAtOnceAreRejectedWithTheirReason) {
  Stack stack;
  const Player me = stack.Register();
  const Player other = stack.Register("Someone Else");
  const OpenedRun otherRun = stack.Open(other);

  const struct {
    const char* what;
    std::function<void(json&, const OpenedRun&, Stack&, const Player&)> change;
    const char* reason;
  } cases[] = {
      {"an unsigned ticket", [](json& log, auto&, auto&, auto&) {
         const std::string t = log["ticket"];
         log["ticket"] = t.substr(0, t.rfind('.'));
       }, reasons::kTicketUnsigned},
      {"a ticket with its seed changed", [](json& log, const OpenedRun& run, auto&, auto&) {
         std::string t = log["ticket"];
         const std::string seed = "." + std::to_string(run.seed) + ".";
         t.replace(t.find(seed), seed.size(), "." + std::to_string(run.seed + 1) + ".");
         log["ticket"] = t;
       }, reasons::kTicketInvalid},
      {"another player's ticket", [&](json& log, auto&, auto&, auto&) { log["ticket"] = otherRun.ticket; },
       reasons::kTicketOtherPlayer},
      {"the ticket of another run of mine", [](json& log, auto&, Stack& s, const Player& p) {
         log["ticket"] = s.Open(p).ticket;
       }, reasons::kTicketOtherRun},
      {"a level other than the ticket's", [](json& log, auto&, auto&, auto&) { log["level"] = 2; },
       reasons::kLevelMismatch},
      {"a score of 2,147,483,647", [](json& log, auto&, auto&, auto&) { log["score"] = 2147483647; },
       reasons::kScoreOutOfRange},
      {"a negative score", [](json& log, auto&, auto&, auto&) { log["score"] = -120; }, reasons::kScoreOutOfRange},
      {"a score with a fraction", [](json& log, auto&, auto&, auto&) { log["score"] = 120.5; },
       reasons::kScoreNotWhole},
      {"a score as text", [](json& log, auto&, auto&, auto&) { log["score"] = "120"; }, reasons::kScoreNotWhole},
      {"a score past 64 bits", [](json& log, auto&, auto&, auto&) { log["score"] = 1e30; }, reasons::kScoreNotWhole},
      {"inputs that are not a log", [](json& log, auto&, auto&, auto&) { log["inputs"] = "tap tap"; },
       reasons::kBadInputs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const OpenedRun run = stack.Open(me);
    json log = LogFor(run, 1, 0);
    c.change(log, run, stack, me);
    const Answer put = stack.Submit(me, run, log);
    EXPECT_EQ(put.status, 422) << put.text;
    EXPECT_EQ(put.body["status"], "rejected") << put.text;
    EXPECT_EQ(put.body["reason"], c.reason) << put.text;
    const Answer get = stack.Request("GET", "/v1/runs/" + run.id, "", me.secret);
    EXPECT_EQ(get.body["status"], "rejected") << get.text;
    EXPECT_EQ(get.body["reason"], c.reason) << get.text;
  }
  // The other player's run, whose ticket was borrowed, is still theirs to send.
  EXPECT_EQ(stack.Request("GET", "/v1/runs/" + otherRun.id, "", other.secret).body["status"], "issued");
  ExpectEmptyBoard(stack);
}

TEST(Forgery, BodiesThatAreNoRunLogAreRefusedAndLeaveTheRunOpen) {
  Stack stack(StackOptions().Service({"--max-body", "4096"}));
  const Player me = stack.Register();
  const OpenedRun run = stack.Open(me);
  const std::string path = "/v1/runs/" + run.id;
  json missing = LogFor(run, 1, 0);
  missing.erase("inputs");
  const struct {
    const char* what;
    std::string body;
    int status;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"ticket\": ", 400, reasons::kMalformed},
      {"a JSON array", "[1, 2]", 400, reasons::kMalformed},
      {"a field missing", missing.dump(), 400, reasons::kMalformed},
      {"a ticket that is a number", R"({"ticket":1,"level":1,"level_hash":"x","version":"x","inputs":{},"score":1})",
       400, reasons::kMalformed},
      {"over the size bound", std::string(5000, ' ') + LogFor(run, 1, 0).dump(), 413, reasons::kTooLarge},
  };
  for (const auto& c : cases) {
    const Answer a = stack.Request("PUT", path, c.body, me.secret);
    EXPECT_EQ(a.status, c.status) << c.what << ": " << a.text;
    EXPECT_EQ(a.body.value("error", ""), c.reason) << c.what << ": " << a.text;
  }
  EXPECT_EQ(stack.Request("GET", path, "", me.secret).body["status"], "issued");

  // Names: control characters, nothing, too long; and a rename is held to the same rules.
  for (const std::string& name : std::vector<std::string>{"line\nbreak", "bell\a", "esc\x1b[2J", "", "   ", std::string(25, 'x')}) {
    const Answer a = stack.Request("POST", "/v1/players", json{{"name", name}}.dump());
    EXPECT_EQ(a.status, 400) << a.text;
    EXPECT_EQ(a.body.value("error", ""), reasons::kBadName);
    EXPECT_EQ(stack.Request("PATCH", "/v1/players/me", json{{"name", name}}.dump(), me.secret).status, 400);
  }
  const Answer renamed = stack.Request("PATCH", "/v1/players/me", R"({"name":"  Ada  "})", me.secret);
  EXPECT_EQ(renamed.body.value("name", ""), "Ada") << renamed.text;
  ExpectEmptyBoard(stack);
}

TEST(Forgery, SecretsAreCheckedAndRunsStayTheirPlayers) {
  Stack stack;
  const Player me = stack.Register();
  const Player other = stack.Register("Other");
  const OpenedRun run = stack.Open(me);
  const std::string body = LogFor(run, 1, 0).dump();
  for (const std::string& secret : {std::string(), std::string(64, '0'), me.secret.substr(1), std::string("x")}) {
    const Answer a = stack.Request("PUT", "/v1/runs/" + run.id, body, secret);
    EXPECT_EQ(a.status, 401) << a.text;
    EXPECT_EQ(a.body.value("error", ""), reasons::kUnauthorised);
  }
  // Another player may neither send nor read my run.
  EXPECT_EQ(stack.Request("PUT", "/v1/runs/" + run.id, body, other.secret).status, 403);
  EXPECT_EQ(stack.Request("GET", "/v1/runs/" + run.id, "", other.secret).status, 403);
  // The secret is kept only as its digest.
  const auto player = stack.db().Command({"HGETALL", "player:" + me.id});
  for (const auto& field : player.elements) EXPECT_EQ(field.str.find(me.secret), std::string::npos);
  EXPECT_EQ(stack.db().Command({"KEYS", "*" + me.secret + "*"}).elements.size(), 0u);
}

TEST(Forgery, LivesALogClaimsBuyNothingOnTheBoard) {
  // A forger cannot show what lives a run really had, so a log claims 999 and spends them on a
  // long honest run, continuing after every hit. Its replay is its claim, and it is verified;
  // but the board ranks only what its first life earned, the same as one life plays to.
  Stack stack;
  const Player me = stack.Register("Many Lives");
  const OpenedRun run = stack.Open(me);
  const json log = ManyLivesLog(run, 1, 999, 6);
  ASSERT_GE(log["inputs"]["presses"].size(), 3u) << "the run continued after hits: " << log["inputs"].dump();
  const auto replayed = Replayed(log);
  ASSERT_TRUE(replayed.ok) << replayed.reason;
  ASSERT_GT(replayed.score, replayed.worldScore) << "the continues scored more than the first life";

  // The same seed and taps with one life: the run ends at the first hit, with that score.
  json oneLife = log;
  oneLife["inputs"]["lives"] = 1;
  oneLife["inputs"]["presses"] = json::array();
  oneLife = HonestLog(run, 1, oneLife["inputs"]);
  ASSERT_GT(oneLife["score"].get<int64_t>(), 0);
  EXPECT_EQ(replayed.worldScore, oneLife["score"].get<int64_t>());

  ASSERT_EQ(stack.Submit(me, run, log).status, 202);
  const Answer verdict = stack.AwaitDecision(me, run.id);
  ASSERT_EQ(verdict.body.value("status", ""), "verified") << verdict.text;
  EXPECT_EQ(verdict.body["score"], oneLife["score"]) << verdict.text;
  EXPECT_EQ(verdict.body["run_score"], log["score"]) << verdict.text;
  const Answer board = stack.Board(1);
  ASSERT_EQ(board.body["total"], 1) << board.text;
  EXPECT_EQ(board.body["top"][0]["score"], oneLife["score"]) << board.text;

  // A log whose own world score is not the replay's is refused.
  const OpenedRun second = stack.Open(me);
  json claimed = ManyLivesLog(second, 1, 999, 2);
  claimed["world_score"] = claimed["score"];
  ASSERT_EQ(stack.Submit(me, second, claimed).status, 202);
  const Answer refused = stack.AwaitDecision(me, second.id);
  EXPECT_EQ(refused.body.value("status", ""), "rejected") << refused.text;
  EXPECT_EQ(refused.body.value("reason", ""), reasons::kWorldScoreDiffers) << refused.text;
}

TEST(Forgery, ATicketIsUsedOnceAndTheSamePutAgainIsHarmless) {
  Stack stack(StackOptions().Workers(0));
  const Player me = stack.Register();
  const OpenedRun run = stack.Open(me);
  const json first = LogFor(run, 1, 0);
  EXPECT_EQ(stack.Submit(me, run, first).status, 202);
  const Answer again = stack.Submit(me, run, first);
  EXPECT_EQ(again.status, 202) << again.text;
  EXPECT_EQ(again.body["status"], "queued");
  json second = first;
  second["score"] = 1 + second["score"].get<int>();
  const Answer used = stack.Submit(me, run, second);
  EXPECT_EQ(used.status, 409) << used.text;
  EXPECT_EQ(used.body.value("error", ""), reasons::kTicketUsed);
  // One entry in the queue, for the first log.
  EXPECT_EQ(stack.db().Command({"XLEN", server::StreamKey(1)}).integer, 1);
}

TEST(Forgery, AnExpiredTicketIsRejected) {
  Stack stack(StackOptions().Workers(0).Service({"--ticket-lifetime", "0.5"}));
  const Player me = stack.Register();
  const OpenedRun run = stack.Open(me);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  const Answer a = stack.Submit(me, run, LogFor(run, 1, 0));
  EXPECT_EQ(a.status, 422) << a.text;
  EXPECT_EQ(a.body.value("reason", ""), reasons::kTicketExpired);
}

TEST(Forgery, AFloodOverTheRateLimitsIsRefused) {
  // The limits count in windows of a clock minute: the stack's start and the flood keep
  // inside one.
  if (const int64_t into = server::NowMs() % 60'000; into > 50'000)
    std::this_thread::sleep_for(std::chrono::milliseconds(60'000 - into + 100));
  Stack stack(
      StackOptions().Workers(0).Service({"--player-writes-per-minute", "5", "--address-requests-per-minute", "40"}));
  const Player me = stack.Register();
  int opened = 0, limited = 0;
  for (int i = 0; i < 8; ++i) {
    const Answer a = stack.Request("POST", "/v1/runs", R"({"level":1})", me.secret);
    if (a.status == 201) ++opened;
    if (a.status == 429 && a.body.value("error", "") == reasons::kRateLimited) ++limited;
  }
  EXPECT_EQ(opened, 5);
  EXPECT_EQ(limited, 3);
  // Reads count only against the address: they go on until its limit, then stop too.
  int reads = 0;
  for (int i = 0; i < 40; ++i) reads += stack.Board(1).status == 200;
  EXPECT_EQ(reads, 40 - 1 - 1 - 8);  // less the start-up's health check, the registration and the opens
}

TEST(Service, CorsAnswersOnlyTheConfiguredOrigins) {
  Stack stack(StackOptions().Workers(0).Service({"--origins", "https://play.example,http://127.0.0.1:8080"}));
  Answer preflight = stack.Request("OPTIONS", "/v1/runs", "", "",
                                         {{"Origin", "https://play.example"},
                                          {"Access-Control-Request-Method", "PUT"}});
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(preflight.headers["Access-Control-Allow-Origin"], "https://play.example");
  EXPECT_NE(preflight.headers["Access-Control-Allow-Headers"].find("Authorization"), std::string::npos);
  const Answer other = stack.Request("GET", "/v1/health", "", "", {{"Origin", "https://evil.example"}});
  EXPECT_EQ(other.status, 200);
  EXPECT_EQ(other.headers.count("Access-Control-Allow-Origin"), 0u);
}

}  // namespace
}  // namespace servertest
