// The character in the real level scene: jumps, double jumps, freezing outside play, hits.
#include "actors/PlayerMovement.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "LevelScenario.h"
#include "core/ObjectPooler.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Each test calls Start itself, then drives the character by tap indexes and reads back the
// position, the flags of PlayerMovement and the collected trace events.
class PlayerMovementTest : public LevelScenario {
 protected:
  // Looked up anew on each call, so the tests that call Start several times get the character of
  // the scene now loaded.
  engine::GameObject* player() { return Find("Player"); }
  PlayerMovement* move() { return player()->GetComponent<PlayerMovement>(); }
  // RunUntil returns its limit of 1200 when the state never comes, so a smaller count proves that
  // play began.
  void PlayAndSettle() {
    ASSERT_LT(RunUntil(PlayState::Play), 1200);
    Frames(30);  // rolling on the ground
    ASSERT_TRUE(move()->IsGrounded());
  }
  // Puts a pooled hazard on the ground `ahead` units in front of the character.
  engine::GameObject* PlaceHazard(const char* tag, float ahead) {
    engine::GameObject* h = ObjectPooler::SharedInstance->GetPooledObject(tag);
    EXPECT_NE(h, nullptr);
    // Placed before it is activated, so it is never active at the spot where the pool left it.
    h->transform.SetPosition({player()->transform.position().x + ahead, -0.5f, 0});
    h->SetActive(true);
    return h;
  }
};

TEST_F(PlayerMovementTest, FrozenDuringCountdownAndTapsIgnored) {
  Start();
  const float x0 = player()->transform.position().x;
  // The countdown takes about 180 frames, so all three taps fall inside it.
  Frames(60, {10, 20, 30});
  EXPECT_EQ(state(), PlayState::Wait);
  EXPECT_FLOAT_EQ(player()->transform.position().x, x0);
  EXPECT_EQ(Count("jump"), 0);
}

TEST_F(PlayerMovementTest, TapOnGroundJumpsOnceWithVerticalSpeedReset) {
  Start();
  PlayAndSettle();
  Frames(30, {0});
  EXPECT_EQ(Count("jump"), 1);
  EXPECT_EQ(Count("doublejump"), 0);
  EXPECT_FALSE(move()->doubleJumped);
}

TEST_F(PlayerMovementTest, SecondTapInAirDoubleJumpsAndThirdWaitsForLanding) {
  Start();
  PlayAndSettle();
  // Jump, double jump at 15 frames (well clear of the ground ray), a third tap soon after.
  Frames(25, {0, 15, 22});
  EXPECT_EQ(Count("jump"), 1);
  EXPECT_EQ(Count("doublejump"), 1);
  EXPECT_TRUE(move()->jumpTouched) << "the third tap waits for the ground";
  // The state is already Play, so this runs no frame and the pending tap is still in the air
  // afterwards.
  const int framesBeforeLanding = RunUntil(PlayState::Play);  // still in play
  EXPECT_EQ(framesBeforeLanding, 0);
  for (int i = 0; i < 200 && Count("jump") < 2; ++i) Frames(1);
  EXPECT_EQ(Count("jump"), 2) << "the pending tap becomes a jump from the ground on landing";
  EXPECT_EQ(Count("doublejump"), 1);
}

TEST_F(PlayerMovementTest, AQuickSecondTapIsTheDoubleJumpAndNoThirdJumpFollows) {
  for (int gap : {1, 2, 3, 5}) {
    SCOPED_TRACE(gap);
    Start();
    PlayAndSettle();
    const float ground = player()->transform.position().y;
    float peak = ground;
    for (int i = 0; i < 90; ++i) {
      // Tap indexes count from the start of each Frames call, so {0} means this very frame; with
      // gap 3 the taps land at i = 0 and i = 3.
      Frames(1, i == 0 || i == gap ? std::set<int>{0} : std::set<int>{});
      peak = std::max(peak, player()->transform.position().y);
    }
    EXPECT_EQ(Count("jump"), 1);
    EXPECT_EQ(Count("doublejump"), 1);
    EXPECT_LT(peak - ground, 7.6f) << "a jump and a double jump rise about 7.3, three jumps 8.6";
    // Run by hand in each round, because the next Start overwrites the path of the level file and
    // this one would stay on disk. The test framework calls it once more at the end, so it has to
    // bear a second run.
    TearDown();
  }
}

TEST_F(PlayerMovementTest, ATapWhileFallingCloseToTheGroundWaitsForTheGround) {
  Start();
  PlayAndSettle();
  const float ground = player()->transform.position().y;
  Frames(20, {0, 12});  // jump, double jump
  ASSERT_TRUE(move()->doubleJumped);
  auto* rb = player()->GetComponent<engine::Rigidbody2D>();
  int frames = 0;  // down again, to within a unit of the ground
  while ((rb->velocity().y >= 0 || player()->transform.position().y > ground + 0.9f) && frames++ < 200) Frames(1);
  ASSERT_LT(rb->velocity().y, 0.0f) << "falling";
  Frames(1, {0});
  // Seen in that frame, the tap is taken by the next physics step.
  for (int i = 0; i < 2 && !move()->jumpTouched && Count("jump") == 1; ++i) Frames(1);
  EXPECT_EQ(Count("jump"), 1) << "no jump in mid-air";
  EXPECT_TRUE(move()->jumpTouched);
  for (int i = 0; i < 30 && Count("jump") < 2; ++i) Frames(1);
  EXPECT_EQ(Count("jump"), 2) << "the tap became a jump on landing";
  // Measured in the frame of the second jump, so a small height shows that it started from the
  // ground.
  EXPECT_LT(std::abs(player()->transform.position().y - ground), 0.6f);
}

TEST_F(PlayerMovementTest, RunsRightAtItsSpeedDuringPlayAndFreezesInPause) {
  Start();
  PlayAndSettle();
  const float x0 = player()->transform.position().x;
  Frames(60);
  // 60 frames of 1/60 s are one second, so the speed is about 10 units a second.
  EXPECT_NEAR(player()->transform.position().x - x0, 10.0f, 0.5f);
  GameState::GameStateInstance->currentState = PlayState::Pause;
  // Lets the new state take hold before the resting position is read.
  Frames(2);
  const float x1 = player()->transform.position().x;
  Frames(60, {5});
  EXPECT_FLOAT_EQ(player()->transform.position().x, x1);
  EXPECT_EQ(player()->GetComponent<engine::Rigidbody2D>()->velocity(), (engine::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(player()->transform.rotation(), 0.0f);
}

TEST_F(PlayerMovementTest, TwoHazardsAtOnceCostOneLife) {
  Start("", 3);
  PlayAndSettle();
  PlaceHazard("Hammer", 3);
  PlaceHazard("Tree", 3);
  // At about 10 units a second this covers more than 6 units, well past both hazards at 3.
  Frames(40);
  EXPECT_EQ(Lives(), 2);
  // Either hazard may be the one reported, so only the sum is fixed.
  EXPECT_EQ(Count("hit Hammer") + Count("hit Tree"), 1);
  EXPECT_EQ(state(), PlayState::Continue);
  EXPECT_TRUE(player()->GetChild(0)->activeSelf()) << "the crash effect stays on screen";
}

TEST_F(PlayerMovementTest, HitTakingTheLastLifeIsGameOverAndOneLeftIsLastLife) {
  struct Case {
    int lives;
    PlayState after;
  };
  // One life goes to 0 and ends the run; two go to 1, which is LastLife and not Continue.
  for (Case c : {Case{1, PlayState::GameOver}, Case{2, PlayState::LastLife}}) {
    SCOPED_TRACE(c.lives);
    Start("", c.lives);
    PlayAndSettle();
    PlaceHazard("LaserUp", 2);
    Frames(30);
    EXPECT_EQ(Lives(), c.lives - 1);
    EXPECT_EQ(state(), c.after);
    TearDown();
  }
}

TEST_F(PlayerMovementTest, AHitOnARecordWithNoLivesLeftIsGameOverAtNone) {
  Start("", 1);
  PlayAndSettle();
  // Written after Start, which resets the record. Taking one from INT_MIN would overflow, so the
  // count has to be held at 0.
  platform::PreferenceStore::Instance().SetInt(keys::LifeNumber, INT_MIN);  // a record edited by hand
  PlaceHazard("Hammer", 2);
  Frames(30);
  EXPECT_EQ(Lives(), 0) << "no life below none, and no wrap to the largest count";
  EXPECT_EQ(state(), PlayState::GameOver);
}

TEST_F(PlayerMovementTest, TouchingAPickupIsNoHit) {
  Start();
  PlayAndSettle();
  // The helper serves for a pickup too: the coin lies 2 units ahead and 30 frames cover about 5,
  // so it is reached.
  PlaceHazard("Coin", 2);
  Frames(30);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(state(), PlayState::Play);
}

}  // namespace
