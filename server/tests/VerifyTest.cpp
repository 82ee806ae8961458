// The workers' verdicts against a real stack: a run goes on the board only with the score its
// replay gives, and only when everything else about it holds too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "server/common/Reasons.h"
#include "server/common/Store.h"
#include "server/common/Ticket.h"
#include "server/tests/ServerFixture.h"
#include "server/tests/TestRuns.h"
#include "server/verify/RunReplay.h"

namespace servertest {
namespace {

namespace reasons = server::reasons;

// The log alone is enough for a replay, since it carries the seed and the inputs.
int64_t ReplayedScore(const OpenedRun&, const json& log) { return Replayed(log).score; }

TEST(Verify, AnHonestRunGoesOnTheBoardAndItsLogIsPublic) {
  Stack stack;
  const Player me = stack.Register("Ada");
  const OpenedRun run = stack.Open(me);
  // The claim comes from a replay in this process, so the worker's separate replay has to arrive
  // at the same score.
  const json log = HonestLog(run, 1, SomeInputs(run, 3));
  // 202 says only that the run was taken in; the verdict comes later from a worker, so it has to
  // be polled for.
  ASSERT_EQ(stack.Submit(me, run, log).status, 202);
  const Answer verdict = stack.AwaitDecision(me, run.id);
  ASSERT_EQ(verdict.body.value("status", ""), "verified") << verdict.text;
  EXPECT_EQ(verdict.body["score"], log["score"]);

  // Naming a player in `around` is what makes the answer's own "rank" that player's.
  const Answer board = stack.Board(1, "?top=10&around=" + me.id);
  ASSERT_EQ(board.status, 200) << board.text;
  EXPECT_EQ(board.body["total"], 1);
  EXPECT_EQ(board.body["rank"], 1);
  EXPECT_EQ(board.body["top"][0]["name"], "Ada");
  EXPECT_EQ(board.body["top"][0]["score"], log["score"]);
  EXPECT_EQ(board.body["top"][0]["run_id"], run.id);

  // Anyone may watch it: the log and the name, neither the ticket nor the secret.
  const Answer watched = stack.Request("GET", "/v1/runs/" + run.id + "/log");
  ASSERT_EQ(watched.status, 200) << watched.text;
  EXPECT_EQ(watched.body["name"], "Ada");
  EXPECT_EQ(watched.body["seed"], run.seed);
  EXPECT_EQ(watched.body["log"]["inputs"], log["inputs"]);
  EXPECT_FALSE(watched.body["log"].contains("ticket"));
  // Searches the raw text, so the secret would be found in whatever field it appeared.
  EXPECT_EQ(watched.text.find(me.secret), std::string::npos);
  // A run not verified is not shown.
  const OpenedRun open = stack.Open(me);
  EXPECT_EQ(stack.Request("GET", "/v1/runs/" + open.id + "/log").status, 404);
}

TEST(Verify, ARunTheGameItselfRecordedVerifies) {
  // The computer plays level 1 in the game program, headless, and writes the level's run log.
  const auto dir = std::filesystem::temp_directory_path() / ("runner-game-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string command = std::string(RUNNER_GAME_BINARY) + " --headless --autoplay --seed 5 --run-log " +
                              (dir / "run.json").string() + " --data-dir " + dir.string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir / "run.json");
  // A file that is absent or malformed gives a discarded value instead of an exception, so the
  // folder is removed first and the assertion after it reports the failure.
  json log = json::parse(in, nullptr, false);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(log.is_object());
  // A score of zero would prove little, since a replay in which nothing happened could match it.
  ASSERT_GT(log["score"].get<int64_t>(), 0);

  // The game drew its own seed (it has no ticket yet): the run it is sent as gets that seed and
  // a ticket for it, signed with the service's key, as if the service had issued them.
  Stack stack;
  const Player me = stack.Register();
  OpenedRun run = stack.Open(me);
  run.seed = log["inputs"]["seed"];
  const server::Ticket ticket{run.id, me.id, 1, run.seed, server::NowMs()};
  run.ticket = server::SignTicket(ticket, kTestKey);
  // The stored run still holds the seed the service drew when it was opened. Overwriting seed and
  // issue time makes the stored run, the ticket and the log's inputs agree.
  stack.db().Command({"HSET", server::RunKey(run.id), "seed", std::to_string(run.seed), "issued_ms",
                      std::to_string(ticket.issuedMs)});
  log["ticket"] = run.ticket;
  ASSERT_EQ(stack.Submit(me, run, log).status, 202);
  const Answer verdict = stack.AwaitDecision(me, run.id);
  EXPECT_EQ(verdict.body.value("status", ""), "verified") << verdict.text;
  EXPECT_EQ(verdict.body["score"], log["score"]);
}

TEST(Verify, TheBoardKeepsEachPlayersBestAndRanksAroundThem) {
  Stack stack(StackOptions().Workers(2));
  // Runs of several players with their replayed scores; one player sends three.
  std::vector<std::pair<Player, int64_t>> best;
  const Player repeat = stack.Register("Three Runs");
  int64_t repeatBest = -1;
  for (int variant = 0; variant < 3; ++variant) {
    const OpenedRun run = stack.Open(repeat);
    // Variants 0, 7 and 14 shift the first tap and the gap between taps, so the three runs play
    // differently.
    const json log = HonestLog(run, 1, SomeInputs(run, variant * 7));
    ASSERT_EQ(stack.Submit(repeat, run, log).status, 202);
    // Each run is decided before the next is opened, so a later, lower score also gets its chance
    // to replace the best one.
    ASSERT_EQ(stack.AwaitDecision(repeat, run.id).body.value("status", ""), "verified");
    repeatBest = std::max<int64_t>(repeatBest, log["score"]);
  }
  for (int i = 0; i < 6; ++i) {
    const Player p = stack.Register("Runner " + std::to_string(i));
    const OpenedRun run = stack.Open(p);
    // Variants 1, 6, 11, 16, 21 and 26, one for each of the six players.
    const json log = HonestLog(run, 1, SomeInputs(run, i * 5 + 1));
    ASSERT_EQ(stack.Submit(p, run, log).status, 202);
    ASSERT_EQ(stack.AwaitDecision(p, run.id).body.value("status", ""), "verified");
  }
  const Answer board = stack.Board(1, "?top=3&around=" + repeat.id);
  ASSERT_EQ(board.status, 200) << board.text;
  // Nine runs were verified but the total counts players: the one with three runs and the six with
  // one each. It is not cut by `top`, which limits only the list.
  EXPECT_EQ(board.body["total"], 7);
  EXPECT_EQ(board.body["top"].size(), 3u);
  const auto& around = board.body["around"];
  // Without this flag the test would pass when the player is absent from the list, as the checks
  // inside the loop would never run.
  bool found = false;
  for (const auto& e : around)
    if (e["player_id"] == repeat.id) {
      found = true;
      // The entry must hold the highest of the three scores, not the latest, and its rank must
      // match the one given for the whole answer.
      EXPECT_EQ(e["score"], repeatBest);
      EXPECT_EQ(e["rank"], board.body["rank"]);
    }
  EXPECT_TRUE(found) << board.text;
  // Equal scores may stand next to each other, so the order is checked as not rising.
  for (size_t i = 1; i < board.body["top"].size(); ++i)
    EXPECT_GE(board.body["top"][i - 1]["score"], board.body["top"][i]["score"]);
  // Bad queries are refused, unknown boards are not there.
  EXPECT_EQ(stack.Board(1, "?top=0").status, 400);
  EXPECT_EQ(stack.Board(1, "?top=101").status, 400);
  EXPECT_EQ(stack.Board(1, "?around=nobody").status, 400);
  EXPECT_EQ(stack.Request("GET", "/v1/boards/high_score_level99").status, 404);
}

TEST(Verify, ForgedRunsAreRejectedWithTheirReasonAndKeptOffTheBoard) {
  Stack stack;
  const Player me = stack.Register();
  // Each case changes one thing in an otherwise honest log, so the reason given can come only from
  // that change.
  const struct {
    const char* what;
    std::function<void(json&, const OpenedRun&)> change;
    const char* reason;
  } cases[] = {
      {"a claim above the replay", [](json& log, auto&) { log["score"] = log["score"].get<int64_t>() + 1; },
       reasons::kScoreDiffers},
      {"a claim below the replay", [](json& log, const OpenedRun& run) {
         // The log is still honest here, so its replay gives the score the claim has to differ
         // from.
         const int64_t real = ReplayedScore(run, log);
         // Keeps the claim from going negative, which is no valid score: a replay of 120 is
         // claimed as 119, one of 0 as 5.
         log["score"] = real > 0 ? real - 1 : real + 5;
       }, reasons::kScoreDiffers},
      {"one tap moved", [](json& log, auto&) { ASSERT_TRUE(MoveOneTap(log)) << "no tap's move changes the run"; },
       reasons::kScoreDiffers},
      {"the inputs on another seed", [](json& log, auto&) {
         // Only the inputs change; the ticket and the stored run keep the seed that was issued, so
         // the two disagree.
         log["inputs"]["seed"] = log["inputs"]["seed"].get<uint64_t>() + 1;
       }, reasons::kSeedMismatch},
      {"an unknown version", [](json& log, auto&) { log["version"] = "0.0.0-forged"; }, reasons::kUnknownVersion},
      {"an unknown level hash", [](json& log, auto&) { log["level_hash"] = std::string(64, 'f'); },
       reasons::kUnknownLevelHash},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case, with its own ticket and seed, so no verdict carries over from the
    // case before.
    const OpenedRun run = stack.Open(me);
    json log = HonestLog(run, 1, SomeInputs(run, 11));
    c.change(log, run);
    // Forged logs are accepted for checking like honest ones; the rejection is the worker's.
    ASSERT_EQ(stack.Submit(me, run, log).status, 202);
    const Answer verdict = stack.AwaitDecision(me, run.id);
    EXPECT_EQ(verdict.body.value("status", ""), "rejected") << verdict.text;
    EXPECT_EQ(verdict.body.value("reason", ""), c.reason) << verdict.text;
  }
  // The player has no verified run on this stack, so a single forged score let through would make
  // the total 1.
  EXPECT_EQ(stack.Board(1).body["total"], 0);
}

TEST(Verify, ARunSentSoonerThanItCanBePlayedIsRejected) {
  // Leaves --relax-timing off the worker's command line, so the time between opening and sending
  // counts.
  Stack stack(StackOptions().StrictTiming());
  const Player me = stack.Register();
  const OpenedRun run = stack.Open(me);
  // The log is honest in all else, so the timing is the only ground for rejecting it.
  const json log = HonestLog(run, 1, SomeInputs(run, 0));
  // The run is sent moments after it was opened. With more than five seconds of play in the log,
  // the gap is wide enough not to hang on how fast the test machine is.
  ASSERT_GT(Replayed(log).gameSeconds, 5.0) << "the test needs a run of some length";
  ASSERT_EQ(stack.Submit(me, run, log).status, 202);
  const Answer verdict = stack.AwaitDecision(me, run.id);
  EXPECT_EQ(verdict.body.value("status", ""), "rejected") << verdict.text;
  EXPECT_EQ(verdict.body.value("reason", ""), reasons::kTooFast);
  EXPECT_EQ(stack.Board(1).body["total"], 0);
}

}  // namespace
}  // namespace servertest
