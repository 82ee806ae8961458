// Level 1 played by the computer: the same seed and taps give the same run frame for frame, and
// a careful player wins the level without a hit.
#include <algorithm>

#include "engine/Random.h"
#include "level/LevelScenario.h"
#include "level/autoplay/AutoPlayer.h"

namespace {

class AutoplayTest : public LevelScenario {};

TEST_F(AutoplayTest, SameSeedSameRunFrameForFrame) {
  std::vector<std::string> first;
  float firstX = 0;
  for (int round = 0; round < 2; ++round) {
    Start(LevelOne(), 5, true, 3);
    Frames(2400);
    if (round == 0) {
      first = events;
      firstX = Find("Player")->transform.position().x;
      TearDown();
    }
  }
  EXPECT_GT(first.size(), 50u);
  EXPECT_EQ(events, first);
  EXPECT_EQ(Find("Player")->transform.position().x, firstX);
}

TEST_F(AutoplayTest, WinsLevelOneWithoutAHitOnAtLeastEightOfTenSeeds) {
  int clean = 0;
  std::string report;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Start(LevelOne(), 5, true, seed);
    int frames = 0;
    while (state() != PlayState::Winner && Lives() == 5 && frames < 12000) {
      runtime.RunFrame();
      ++frames;
    }
    const bool won = state() == PlayState::Winner && Lives() == 5;
    clean += won;
    report += "seed " + std::to_string(seed) + (won ? ": won\n" : ": hit at frame " + std::to_string(frames) + "\n");
    TearDown();
  }
  EXPECT_GE(clean, 8) << report;
}

// A person's timing error delays the taps, by the bot's own random numbers: the game's own
// sequence (and so the level's items) is the same as without it, and the same seed still gives
// the same run.
TEST_F(AutoplayTest, TimingErrorMakesTapsLateWithoutTouchingTheGamesRandomNumbers) {
  struct Run {
    std::vector<std::string> events;
    int nextDraw;
  };
  auto play = [&](int errorMs) {
    Start(LevelOne(), 5, true, 3);
    auto* bot = Find("AutoPlayer")->GetComponent<AutoPlayer>();
    bot->tapErrorMs = errorMs;
    bot->SeedTapError(3);
    Frames(3600);  // into zone 5: a few jumps, and no hit on this seed
    Run r{events, engine::Random::Range(0, 1 << 30)};
    TearDown();
    return r;
  };
  const Run exact = play(0), late = play(150), again = play(150);
  EXPECT_GT(std::count(exact.events.begin(), exact.events.end(), "tap"), 2);
  EXPECT_NE(late.events, exact.events);
  EXPECT_EQ(late.nextDraw, exact.nextDraw);
  EXPECT_EQ(again.events, late.events);
  EXPECT_EQ(again.nextDraw, late.nextDraw);
}

// The planner simulates the start that plans share once and goes on from where each parts from
// it: every plan must come out exactly as simulated from the start on its own.
TEST(AutoPlannerTest, PlansGoingOnFromTheSharedStartMatchTheirOwnSimulation) {
  AutoPlayer planner;
  const AutoPlayer::Body body{-60.0f, 8.0f, 17.0f, 0.5f, 0.6f};
  AutoPlayer::World world;
  world.groundTop = 0;
  using Box = AutoPlayer::Box;
  // Standing hazards first, by their left edge, then moving ones (as Look leaves them).
  world.hazards = {Box{{6, 0}, {6.6f, 1.2f}, {}, 0}, Box{{11, 0}, {11.5f, 2.0f}, {}, 0}, Box{{15, 2.5f}, {15.4f, 6}, {}, 0},
                   Box{{20, 3.6f}, {20.4f, 3.9f}, {-6, 0}, 0}, Box{{12, 3.6f}, {12.3f, 3.9f}, {-4, 0}, 0.6f}};
  world.standingHazards = 3;
  for (int i = 0; i < 24; ++i) {
    const float x = 2.0f + static_cast<float>(i) * 0.7f, y = 0.8f + static_cast<float>(i % 4) * 0.9f;
    world.coins.push_back(Box{{x, y}, {x + 0.4f, y + 0.4f}, {}, 0});
  }
  world.platforms = {{8, 10, 2.6f, 3.0f}};
  const engine::Vector2 start{0, 0.5f};
  for (const bool spent : {false, true}) {
    AutoPlayer::Run now;
    now.p = start;
    now.spent = spent;
    now.groundedBefore = true;
    AutoPlayer::Prefix carryingOn, singleJump;
    planner.SimulatePrefix(world, body, now, {}, carryingOn);
    planner.SimulatePrefix(world, body, now, {2, -1}, singleJump);
    auto same = [&](const AutoPlayer::Outcome& a, const AutoPlayer::Outcome& b, const std::string& what) {
      EXPECT_EQ(a.safe, b.safe) << what;
      EXPECT_EQ(a.hitTime, b.hitTime) << what;
      EXPECT_EQ(a.clearance, b.clearance) << what;
      EXPECT_EQ(a.coins, b.coins) << what;
    };
    int safe = 0, coins = 0;
    for (int tap = 3; tap <= 62; ++tap) {
      const AutoPlayer::Plan plan{tap, -1};
      const auto own = planner.Simulate(world, body, start, 0, true, spent, plan);
      same(planner.SimulateAfter(world, body, carryingOn, plan, tap), own, "tap at " + std::to_string(tap));
      safe += own.safe;
      coins += own.coins;
    }
    for (int second = 4; second <= 60; ++second) {
      const AutoPlayer::Plan plan{2, second};
      same(planner.SimulateAfter(world, body, singleJump, plan, second),
           planner.Simulate(world, body, start, 0, true, spent, plan), "second tap at " + std::to_string(second));
    }
    EXPECT_GT(safe, 0);  // the world leaves both kinds of outcome to compare
    EXPECT_LT(safe, 60);
    EXPECT_GT(coins, 0);
  }
}

TEST_F(AutoplayTest, TakesEveryContinueOfferedUntilTheLivesRunOut) {
  // Lasers hanging over hammers on every tile: no way through.
  Start("1,20,300,0,0,0,0,0,0,0,0,0,100,0,0,100,0,100,0,0,0,0\n", 5, true, 3);
  RunUntil(PlayState::GameOver, 3000);
  EXPECT_EQ(state(), PlayState::GameOver);
  EXPECT_EQ(Lives(), 0);
  EXPECT_EQ(Count("state Continue->Wait"), 2) << "two continues, each spending a life on top of the hit";
}

TEST_F(AutoplayTest, LeavesAnEndBoardByItsHomeButtonOnceItHasBeenUpASecond) {
  Start("", 0, true);  // no lives: the game-over board is up at once
  Frames(59);
  EXPECT_EQ(Count("press pgHomeButton"), 0);
  Frames(3);
  EXPECT_EQ(Count("press pgHomeButton"), 1);
  EXPECT_EQ(Count("save total=0 score=0 best=0"), 1);
  EXPECT_EQ(Count("scene Scene0"), 1);
}

}  // namespace
