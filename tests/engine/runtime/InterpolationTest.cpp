// In real time a body is drawn between its last two physics steps, as far as the frame is into
// the next one: at 144 Hz (not a multiple of the 50 Hz physics) it advances evenly every frame.
// A body that game code moves is drawn where it was put, and fixed frames draw it as stepped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

constexpr float kSpeed = 8;

class InterpolationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    SceneManager::Register("Glide", [](Scene& s) {
      GameObject* o = s.CreateObject("body");
      o->AddComponent<BoxCollider2D>();
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->gravityScale = 0;
      rb->SetVelocity({kSpeed, 0});
    });
    SceneManager::LoadNow("Glide");
  }
  void TearDown() override { SceneManager::Unload(); }
  GameObject& Body() { return *SceneManager::ActiveScene()->Find("body"); }

  RuntimeConfig Config(bool fixedStep) {
    RuntimeConfig config;
    config.fixedStep = fixedStep;
    config.clock = [this] { return nanos_; };
    return config;
  }
  void Frame(Runtime& runtime, double seconds) {
    nanos_ += static_cast<int64_t>(seconds * 1e9);
    runtime.RunFrame();
  }

 private:
  int64_t nanos_ = 1'000'000'000;
};

TEST_F(InterpolationTest, DrawnEvenlyAtADisplayRateThatIsNoMultipleOfThePhysics) {
  Runtime runtime(Config(false));
  for (int i = 0; i < 30; ++i) Frame(runtime, 1.0 / 144);
  float last = Body().transform.drawnPosition().x;
  int framesWithoutAStep = 0;
  for (int i = 0; i < 144; ++i) {
    const float stepped = Body().transform.position().x;
    Frame(runtime, 1.0 / 144);
    framesWithoutAStep += Body().transform.position().x == stepped;
    const float drawn = Body().transform.drawnPosition().x;
    EXPECT_NEAR(drawn - last, kSpeed / 144, 1e-3) << "frame " << i;
    // Never ahead of the physics: between the last two steps.
    EXPECT_LE(drawn, Body().transform.position().x + 1e-4f);
    last = drawn;
  }
  EXPECT_GT(framesWithoutAStep, 40);  // most frames run no step at all: the physics alone would stutter
}

TEST_F(InterpolationTest, MovedByGameCodeOrOnFixedFramesItIsDrawnWhereItIs) {
  {
    Runtime runtime(Config(false));
    for (int i = 0; i < 10; ++i) Frame(runtime, 1.0 / 144);
    EXPECT_NE(Body().transform.drawnPosition().x, Body().transform.position().x);
    Body().transform.SetPosition({-50, 3, 0});  // a teleport: no smear from where it was
    EXPECT_EQ(Body().transform.drawnPosition().x, -50);
  }
  Runtime fixed(Config(true));
  for (int i = 0; i < 10; ++i) {
    Frame(fixed, 1.0 / 60);
    EXPECT_EQ(Body().transform.drawnPosition().x, Body().transform.position().x);
  }
}

}  // namespace
