// Run logs and their replay: a run recorded at any frame rate and on any screen shape replays
// headless to the score it made, the same inputs give the same score at every rate and shape,
// and the log's JSON refuses what does not read as a run.
#include <cmath>
#include <optional>

#include "core/LevelRun.h"
#include "core/RunLog.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "level/LevelScenario.h"
#include "level/MenuGame.h"
#include "replay/Replay.h"

namespace {

struct Rate {
  const char* name;
  double frameSeconds;
  int width, height;
};
constexpr Rate kRates[] = {
    {"30 fps 16:9", 1.0 / 30, 1280, 720},   {"60 fps 16:9", 1.0 / 60, 1280, 720},
    {"144 fps 16:9", 1.0 / 144, 1280, 720}, {"30 fps 9:16", 1.0 / 30, 720, 1280},
    {"60 fps 9:16", 1.0 / 60, 720, 1280},   {"144 fps 9:16", 1.0 / 144, 720, 1280},
};

engine::RuntimeConfig At(double frameSeconds) {
  engine::RuntimeConfig config;
  config.fixedFrameSeconds = frameSeconds;
  return config;
}

class ReplayTest : public LevelScenario {
 protected:
  // Clears the hooks held by LevelRun before the scene goes, so nothing carries over to the next
  // run. Tests also call this between runs, so it must bear being run again at the end of the
  // test.
  void TearDown() override {
    LevelRun::SetOnFinished(nullptr);
    LevelRun::SetReplay(std::nullopt);
    LevelScenario::TearDown();
    engine::Screen::SetSize(1280, 720);
  }
  MenuGame* menu() { return Find("MenuGame")->GetComponent<MenuGame>(); }

  // The computer plays level 1 for `seconds` of game time at this rate and shape, pausing once on
  // the way, then the level is left from the pause board: the log the game hands on.
  RunLog Record(const Rate& rate, double seconds, uint64_t seed = 3) {
    engine::Screen::SetSize(rate.width, rate.height);
    std::optional<RunLog> finished;
    // The callback writes to a local of this method and stays set after the return. Call TearDown
    // after each Record, before another level can finish.
    LevelRun::SetOnFinished([&](const RunLog& log) { finished = log; });
    LevelRun::SetNextSeed(seed);
    Start(LevelOne(), 5, true);
    engine::Runtime rt(At(rate.frameSeconds));
    // Rounded, since the division can land just under a whole number and a plain cast would then
    // lose a frame. 70 seconds at 1/30 gives 2100 frames, at 1/144 it gives 10080.
    const int frames = static_cast<int>(std::lround(seconds / rate.frameSeconds));
    for (int i = 0; i < frames; ++i) {
      rt.RunFrame();
      if (i == frames / 2 && state() == PlayState::Play) {
        menu()->pauseButton->Click();  // a pause a while into the run, and on again
        // One extra frame runs between the two clicks, so the game spends a frame paused. It is
        // not counted in `frames`.
        rt.RunFrame();
        menu()->pgPlayButton->Click();
      }
    }
    // A run still in play is paused first to bring up the board with the home button. A run that
    // ended by itself is left through whichever board is showing; if neither home button is
    // active, nothing is clicked and the check below fails.
    if (state() == PlayState::Play) menu()->pauseButton->Click();
    if (menu()->pgHomeButton->gameObject()->activeInHierarchy()) menu()->pgHomeButton->Click();
    else if (menu()->winnerHomeButton->gameObject()->activeInHierarchy()) menu()->winnerHomeButton->Click();
    LevelRun::SetNextSeed(std::nullopt);
    EXPECT_TRUE(finished.has_value()) << rate.name << ": the level was not left";
    // EXPECT does not stop the method, so a level that was never left gives an empty log instead
    // of reading an empty optional.
    return finished.value_or(RunLog{});
  }

  // Plays `inputs` in the level scene at this rate and shape until they are used up: its score.
  int PlayInputs(const RunInputs& inputs, const Rate& rate) {
    engine::Screen::SetSize(rate.width, rate.height);
    LevelRun::SetReplay(inputs);
    Start(LevelOne(), inputs.lives);
    engine::Runtime rt(At(rate.frameSeconds));
    // The bound ends a run that never uses up its steps; at 1/144 it is about 1389 seconds of game
    // time, far beyond the 70 recorded.
    for (int i = 0; i < 200000; ++i) {
      rt.RunFrame();
      const PlayState s = state();
      if (s == PlayState::Winner || s == PlayState::GameOver) break;
      // Compared with >= because a frame of 1/30 second is longer than a step of 0.02, so the
      // count can move by more than one in a frame.
      if (LevelRun::Steps() >= inputs.steps) break;
    }
    const int score = menu()->RunScore();
    LevelRun::SetReplay(std::nullopt);
    return score;
  }
};

TEST_F(ReplayTest, ARunRecordedAtAnyRateAndShapeReplaysToItsScore) {
  for (const Rate& rate : kRates) {
    SCOPED_TRACE(rate.name);
    const RunLog log = Record(rate, 70);
    // Takes down the recorded scene and its hooks, so that ReplayRun below does not start on top
    // of them.
    TearDown();
    ASSERT_GT(log.inputs.taps.size(), 3u);
    // Leaving through the home button adds no press of its own; the third one is the pause that
    // opens the board.
    ASSERT_EQ(log.inputs.presses.size(), 3u) << "pause, resume, pause";
    EXPECT_GT(log.score, 0) << "coins were caught and seconds counted";
    EXPECT_EQ(log.levelHash, LevelHash(LevelOne()));
    EXPECT_EQ(log.version, RUNNER_PROJECT_VERSION);

    RunLog back;
    std::string error;
    ASSERT_TRUE(RunLogFromJson(RunLogToJson(log), back, error)) << error;
    // Replays the copy read back from JSON, not the log in memory, so anything lost in the text
    // would show as a different score.
    const ReplayResult r = ReplayRun(back);
    EXPECT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.score, log.score);
    // A step is 0.02 seconds, so 3500 steps need at least 70 seconds of game time.
    EXPECT_GE(r.gameSeconds, static_cast<double>(log.inputs.steps) * 0.02);
  }
}

TEST_F(ReplayTest, TheSameInputsScoreTheSameAtEveryRateAndShape) {
  // Recorded once, at 60 fps and 16:9, then played at all six settings, its own among them.
  const RunLog log = Record(kRates[1], 70);
  TearDown();
  for (const Rate& rate : kRates) {
    EXPECT_EQ(PlayInputs(log.inputs, rate), log.score) << rate.name;
    TearDown();
  }
}

TEST_F(ReplayTest, ALogThatDoesNotPlayAsItSaysIsRefusedWithItsReason) {
  RunLog good = Record(kRates[1], 40);
  TearDown();
  // Each case spoils one thing in a copy of a good log. The inserted Continue sits at step 10,
  // well before the pause about 20 seconds in, so the presses stay in order and the refusal has to
  // come from playing it.
  struct Case {
    const char* what;
    void (*change)(RunLog&);
    const char* reason;
  } cases[] = {
      {"another level's text", [](RunLog& l) { l.levelHash = "0000000000000000"; }, "level hash"},
      {"a level the game has not", [](RunLog& l) { l.level = 99; }, "unknown level"},
      {"a tap while paused",
       [](RunLog& l) {
         // The recording ends paused, so a tap 100 steps later falls in that pause. The step count
         // grows first, which keeps the tap within the run: taps may go from 1 up to `steps`.
         l.inputs.steps += 100;
         l.inputs.taps.push_back(l.inputs.steps);
       },
       "taps after"},
      {"a continue never offered", [](RunLog& l) { l.inputs.presses.insert(l.inputs.presses.begin(), {10, RunAction::Continue}); },
       "could not be made"},
  };
  for (const Case& c : cases) {
    RunLog log = good;
    c.change(log);
    const ReplayResult r = ReplayRun(log);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
  }
  // Played last, after the refused logs, so that state left behind by one of them would show here.
  EXPECT_TRUE(ReplayRun(good).ok) << "each replay starts afresh";
}

TEST(RunLogJsonTest, ReadsBackWhatItWritesAndRefusesWhatIsNotARun) {
  RunLog log;
  log.ticket = "t.1";
  log.levelHash = LevelHash("1,20,400\n");
  log.version = "0.1.0";
  // The seed is the largest 64-bit value, which a double cannot hold exactly, so it must not pass
  // through one on the way. Two presses on the same step are allowed and must keep their order.
  log.inputs = {18446744073709551615ull, 5, 900, {1, 60, 61}, {{100, RunAction::Pause}, {100, RunAction::Resume}}};
  // The largest 32-bit score still reads back; one more is refused in the list below.
  log.score = 2147483647;
  RunLog back;
  std::string error;
  ASSERT_TRUE(RunLogFromJson(RunLogToJson(log), back, error)) << error;
  EXPECT_EQ(back, log);
  EXPECT_EQ(LevelHash(""), "cbf29ce484222325");

  // `head` and `inputs` are sound pieces, so each text built from them fails only for the fault
  // its case names. The step limit is two hours at 0.02 seconds, 7200 / 0.02 = 360000, and the
  // case goes one past it.
  const std::string inputs = R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[5,9],"presses":[{"step":3,"action":"pause"}]})";
  const std::string head = R"({"ticket":"t","level":1,"level_hash":"ab","version":"0.1.0",)";
  const struct {
    const char* what;
    std::string text;
  } bad[] = {
      {"not JSON", "{\"level\":"},
      {"not an object", "[1,2]"},
      {"a score past 32 bits", head + inputs + R"(,"score":2147483648})"},
      {"a negative score", head + inputs + R"(,"score":-1})"},
      {"a score with a fraction", head + inputs + R"(,"score":10.5})"},
      {"a score as text", head + inputs + R"(,"score":"10"})"},
      {"no inputs", head + R"("score":1})"},
      {"taps out of order",
       head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[9,5]},"score":1})"},
      {"a tap past the end", head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[101]},"score":1})"},
      {"a tap at step 0", head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[0]},"score":1})"},
      {"a fractional tap", head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[1.5]},"score":1})"},
      {"a negative seed", head + R"("inputs":{"seed":-1,"lives":5,"steps":100,"taps":[]},"score":1})"},
      {"steps past two hours", head + R"("inputs":{"seed":1,"lives":5,"steps":360001,"taps":[]},"score":1})"},
      {"an unknown action",
       head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[],"presses":[{"step":3,"action":"win"}]},"score":1})"},
      {"presses going back",
       head + R"("inputs":{"seed":1,"lives":5,"steps":100,"taps":[],"presses":[{"step":9,"action":"pause"},{"step":3,"action":"resume"}]},"score":1})"},
      {"a long ticket", R"({"ticket":")" + std::string(600, 'x') + R"(","level":1,"level_hash":"ab","version":"1",)" + inputs +
                            R"(,"score":1})"},
  };
  for (const auto& b : bad) {
    RunLog out;
    // A marker value: a refused text must leave the caller's log untouched, even when the fault
    // comes after fields that read well.
    out.score = 77;
    EXPECT_FALSE(RunLogFromJson(b.text, out, error)) << b.what;
    EXPECT_FALSE(error.empty()) << b.what;
    EXPECT_EQ(out.score, 77) << b.what << ": nothing half-read";
  }
  // The same pieces with a valid score are accepted, which shows that the refusals above come from
  // the faults and not from `head` or `inputs`. Zero is a valid score.
  EXPECT_TRUE(RunLogFromJson(head + inputs + R"(,"score":0,"extra":true})", back, error)) << "more keys are no fault: " << error;
}

}  // namespace
