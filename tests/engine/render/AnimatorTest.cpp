// The built-in looks: one-shot pulses and jumps driven by triggers, and the idle loops.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Animator.h"
#include "engine/render/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestScene.h"

using namespace engine;

namespace {

class AnimatorTest : public render_test::SceneTest {
 protected:
  // An animator on a parent whose art is on a child, as the game's prefabs have it.
  Animator* Make(AnimatorStyle style, float x = 0) {
    Animator* a = nullptr;
    Scene* s = SceneManager::ActiveScene();
    // A scene is loaded only when none is active, so several animators made in one test share a
    // scene. Loading each time would replace the scene and leave the earlier pointers dangling.
    if (!s) s = &Load([](Scene&) {});
    GameObject* o = s->CreateObject("animated");
    o->transform.SetPosition({x, 0, 0});
    o->CreateChild("art")->AddComponent<SpriteRenderer>()->sprite = "coin";
    a = o->AddComponent<Animator>(style);
    return a;
  }
};

TEST_F(AnimatorTest, PulseRunsOnAnyTriggerRestartsOnRepeatAndSettlesAtOne) {
  Animator* a = Make(AnimatorStyle::Pulse);
  SpriteRenderer* sr = a->target();
  ASSERT_TRUE(sr);
  RunFrames(5);
  // Without a trigger the look stays exactly at rest, however many frames pass.
  EXPECT_EQ(sr->animScale, (Vector2{1, 1}));

  a->SetTrigger("CoinCollected");
  // The largest scale is gathered frame by frame, because the pulse is already shrinking again
  // when the loop ends.
  float peak = 1;
  for (int i = 0; i < 12; ++i) {  // 0.2 s: on the way back down
    RunFrames(1);
    peak = std::max(peak, sr->animScale.x);
  }
  EXPECT_FALSE(a->GetTrigger("CoinCollected"));  // used up
  EXPECT_NEAR(peak, 1.3f, 0.02f);
  EXPECT_GT(sr->animScale.x, 1.0f);

  a->SetTrigger("LifeChanged");  // restarts from the beginning
  RunFrames(6);                  // the first pulse would be over by now
  EXPECT_GT(sr->animScale.x, 1.2f);
  RunFrames(10);                 // 0.25 s after the restart
  // The comparison is exact, so the pulse has to end on 1 and not merely come close to it.
  EXPECT_EQ(sr->animScale, (Vector2{1, 1}));

  // A parameter is stored and can be read back at once, without a frame in between.
  a->SetBool("NoEffect", true);
  EXPECT_TRUE(a->GetBool("NoEffect"));
}

TEST_F(AnimatorTest, PulseWithoutArtScalesItsOwnObjectAndSettlesAtOne) {
  Scene& s = Load([](Scene&) {});
  GameObject* icon = s.CreateObject("hud icon");  // a widget: no sprite renderer anywhere
  Animator* a = icon->AddComponent<Animator>(AnimatorStyle::Pulse);
  a->SetTrigger("LifeChanged");
  RunFrames(8);
  // With no sprite renderer to carry animScale, the pulse must show in the object's own scale.
  // Eight frames are about 0.13 s, inside the pulse; the 28 frames reached below are well past it.
  EXPECT_GT(icon->transform.localScale().x, 1.1f);
  RunFrames(20);
  EXPECT_EQ(icon->transform.localScale(), (Vector3{1, 1, 1}));
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesItsLook) {
  Animator* a = Make(AnimatorStyle::Swing);
  RunFrames(10);
  a->SetEnabled(false);
  // Read after disabling, so a look that snapped back to rest when switched off would be caught by
  // the check for a value other than 0.
  const float frozen = a->target()->animRotation;
  EXPECT_NE(frozen, 0);
  RunFrames(20);
  EXPECT_EQ(a->target()->animRotation, frozen);
}

TEST_F(AnimatorTest, CharacterStretchesOnJumpAndSpinsOnDoubleJump) {
  Animator* a = Make(AnimatorStyle::Character);
  SpriteRenderer* sr = a->target();
  a->SetTrigger("Jump");
  RunFrames(10);
  // The stretch makes the art taller and narrower at once, so both axes are checked.
  EXPECT_GT(sr->animScale.y, 1.1f);
  EXPECT_LT(sr->animScale.x, 1.0f);
  EXPECT_FALSE(a->GetTrigger("Jump"));
  a->SetTrigger("DoubleJump");
  RunFrames(12);
  EXPECT_GT(sr->animRotation, 90);
  RunFrames(30);
  EXPECT_EQ(sr->animScale, (Vector2{1, 1}));
  // The spin ends at exactly 0, not at a full turn of 360, so no leftover angle remains 42 frames
  // after the trigger.
  EXPECT_EQ(sr->animRotation, 0);

  a->SetFloat("Speed", 8);
  a->SetBool("Ground", true);
  // The running bob rises and falls, so its highest point over half a second is what counts:
  // visible, yet under a tenth of a unit.
  float high = 0;
  for (int i = 0; i < 30; ++i) {
    RunFrames(1);
    high = std::max(high, sr->animOffset.y);
  }
  EXPECT_GT(high, 0.01f);
  EXPECT_LT(high, 0.1f);
}

// Each looping look stays in its range and covers it over two seconds.
TEST_F(AnimatorTest, LoopingLooksStayInTheirRanges) {
  struct Case {
    AnimatorStyle style;
    // Lambdas without captures convert to plain function pointers, which lets each row choose the
    // field its look animates.
    float (*field)(const SpriteRenderer&);
    float low, high;
  };
  const Case cases[] = {
      {AnimatorStyle::Swing, [](const SpriteRenderer& s) { return s.animRotation; }, -35, 35},
      {AnimatorStyle::Blink, [](const SpriteRenderer& s) { return s.animAlpha; }, 0.7f, 1},
      {AnimatorStyle::Flap, [](const SpriteRenderer& s) { return s.animScale.y; }, 0.8f, 1},
      {AnimatorStyle::Bob, [](const SpriteRenderer& s) { return s.animOffset.y; }, -0.1f, 0.1f},
      {AnimatorStyle::Spin, [](const SpriteRenderer& s) { return s.animRotation; }, 0, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Animator* a = Make(c.style);
    // Both start far outside all the ranges, so the first sample replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 120; ++i) {
      RunFrames(1);
      const float v = c.field(*a->target());
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // The look must come within 5 percent of both ends: Swing spans 70 degrees, so the slack is
    // 3.5 and it has to pass -31.5 and 31.5.
    const float slack = (c.high - c.low) * 0.05f;
    EXPECT_GE(lo, c.low - 1e-4f);
    EXPECT_LE(hi, c.high + 1e-4f);
    EXPECT_LT(lo, c.low + slack);
    EXPECT_GT(hi, c.high - slack);
    // Make reuses an active scene, so unloading gives the next look a fresh one.
    SceneManager::Unload();
  }
}

TEST_F(AnimatorTest, NeighbouringBobsAreOutOfStep) {
  Animator* a = Make(AnimatorStyle::Bob, 10);
  Animator* b = Make(AnimatorStyle::Bob, 11);
  float apart = 0;
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    // Each offset lies between -0.1 and 0.1, so the gap can reach 0.2 at most; the check asks for
    // more than half of that.
    apart = std::max(apart, std::abs(a->target()->animOffset.y - b->target()->animOffset.y));
  }
  EXPECT_GT(apart, 0.1f);  // in step they would never differ
}

TEST_F(AnimatorTest, LessMotionHoldsBobbingDecorationsStillAndKeepsHazardsMoving) {
  // Set before the animators are made, so they run under it from their first frame. It is global,
  // so it is put back before the checks.
  motion::reduced = true;
  Animator* balloon = Make(AnimatorStyle::Bob, 10);
  Animator* hammer = Make(AnimatorStyle::Swing, 12);
  float bob = 0, swing = 0;
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    // Keeping the largest offset of all frames means that movement in a single frame is enough to
    // fail the exact zero below.
    bob = std::max(bob, std::abs(balloon->target()->animOffset.y));
    swing = std::max(swing, std::abs(hammer->target()->animRotation));
  }
  motion::reduced = false;
  EXPECT_EQ(bob, 0);
  EXPECT_GT(swing, 10) << "a hazard's swing is play, not decoration";
}

}  // namespace
