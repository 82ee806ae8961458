// The hazards in a small level scene: crows firing pooled shots, fireballs following the play
// state, hazards sounding once per placement when they come into range, hazard animations
// stopping outside play, shots hiding themselves, and the looping dissolve effect.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ActorScene.h"
#include "actors/BulletShot.h"
#include "actors/EnemyMovement.h"
#include "actors/LaunchBullet.h"
#include "actors/PlaySoundEffect.h"
#include "actors/SpawnEffect.h"
#include "core/ZoneSpeed.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace actors_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

engine::Rigidbody2D* Floating(GameObject& o) {
  auto* rb = o.AddComponent<engine::Rigidbody2D>();
  rb->gravityScale = 0;
  return rb;
}

class HazardTest : public ActorScene {
 protected:
  // A crow where the zone item generator would leave it.
  LaunchBullet* AddCrow(engine::Scene& s, Vector3 at, int speed, int direction) {
    GameObject* o = s.CreateObject("Crow");
    o->SetTag("CrowIdle");
    o->transform.SetPosition(at);
    auto* crow = o->AddComponent<LaunchBullet>();
    crow->soundCrow = &Caw();
    crow->bulletSpeed = speed;
    crow->bulletDirection = direction;
    crow->allowBullet = direction != 0;
    return crow;
  }
};

// ------------------------------------------------------------------ crows

TEST_F(HazardTest, CrowInZoneWithoutBulletsNeverFiresButStillCaws) {
  LaunchBullet* crow = nullptr;
  Build([&](engine::Scene& s) { crow = AddCrow(s, {5, 2, 0}, 6, 0); });
  SetState(PlayState::Play);
  Frames(120);
  EXPECT_EQ(Count("shot"), 0);
  EXPECT_TRUE(Out("Bullet").empty());
  EXPECT_FALSE(crow->shotFired);
  EXPECT_EQ(Played(Caw()), 1);
}

TEST_F(HazardTest, CrowFiresOneShotPerPlacementBehindAndAboveItAtItsZoneSpeed) {
  LaunchBullet* crow = nullptr;
  Build([&](engine::Scene& s) { crow = AddCrow(s, {5, 2, 0}, 8, -1); });
  SetState(PlayState::Play);
  Frames(2);  // the first physics step comes in the second frame
  ASSERT_EQ(Count("shot"), 1);
  std::vector<GameObject*> shots = Out("Bullet");
  ASSERT_EQ(shots.size(), 1u);
  GameObject* shot = shots[0];
  // Fired at the muzzle in a physics step, which then moves it on by one step.
  constexpr float kStep = engine::Time::kFixedDeltaTime;
  EXPECT_NEAR(shot->transform.position().x, 3 - 8 * kStep, 1e-4f);
  EXPECT_EQ(shot->transform.position().y, 3);
  EXPECT_EQ(shot->GetComponent<engine::Rigidbody2D>()->velocity(), (Vector2{-8, 0}));
  Frames(30);  // 25 more steps
  EXPECT_NEAR(shot->transform.position().x, 3 - 8 * 26 * kStep, 1e-3f);
  EXPECT_NEAR(shot->transform.position().y, 3, 1e-4f);
  Frames(60);
  EXPECT_EQ(Count("shot"), 1) << "one shot per placement however long the crow stays in range";
  EXPECT_EQ(Played(Caw()), 1);

  // Placed anew by the generator: a second shot and a second caw, from the new place.
  crow->gameObject()->transform.SetPosition({-4, 1, 0});
  crow->shotFired = false;
  crow->soundPlayed = false;
  Frames(1);
  EXPECT_EQ(Count("shot"), 2);
  EXPECT_EQ(Played(Caw()), 2);
  shots = Out("Bullet");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[1]->transform.position().x, -6 - 8 * kStep, 1e-4f);
  EXPECT_EQ(shots[1]->transform.position().y, 2);
}

TEST_F(HazardTest, CrowWithNoFreeShotInThePoolTriesAgainNextFrame) {
  LaunchBullet* crow = nullptr;
  Build([&](engine::Scene& s) { crow = AddCrow(s, {25, 2, 0}, 8, 1); }, {.bullets = 1});
  SetState(PlayState::Play);
  Frames(1);  // the pool fills; the crow is still out of range
  GameObject* only = ObjectPooler::SharedInstance->GetPooledObject("Bullet");
  ASSERT_NE(only, nullptr);
  only->SetActive(true);  // already out elsewhere
  CameraTo(20);
  Frames(3);
  EXPECT_EQ(Count("shot"), 0);
  EXPECT_FALSE(crow->shotFired);

  only->SetActive(false);  // back in the pool
  Frames(1);
  EXPECT_EQ(Count("shot"), 1);
  EXPECT_TRUE(crow->shotFired);
  EXPECT_TRUE(only->activeSelf());
  EXPECT_NEAR(only->transform.position().x, 23 + 8 * engine::Time::kFixedDeltaTime, 1e-4f);  // moved by its step
  EXPECT_EQ(only->transform.position().y, 3);
  EXPECT_EQ(only->GetComponent<engine::Rigidbody2D>()->velocity(), (Vector2{8, 0}));
}

// ------------------------------------------------------------------ fireballs

TEST_F(HazardTest, FireballFliesAtItsZoneSpeedInPlayAndWaitsUprightOtherwise) {
  for (PlayState still : {PlayState::Pause, PlayState::Wait}) {
    SCOPED_TRACE(std::string(GameState::Name(still)));
    EnemyMovement* ball = nullptr;
    Build([&](engine::Scene& s) {
      GameObject* o = s.CreateObject("FireBall");
      o->SetTag("FireBall");
      o->transform.SetPosition({30, 1, 0});  // out of range: no sound
      Floating(*o);
      ball = o->AddComponent<EnemyMovement>();
      ball->moveSpeed = 5;
      ball->moveDirection = -1;
    });
    GameObject* o = ball->gameObject();
    auto* rb = o->GetComponent<engine::Rigidbody2D>();
    SetState(PlayState::Play);
    Frames(1);
    const float x0 = o->transform.position().x;
    Frames(60);
    EXPECT_NEAR(o->transform.position().x - x0, -5.0f, 0.1f);
    EXPECT_EQ(rb->velocity(), (Vector2{-5, 0}));

    o->transform.SetRotation(40);  // knocked askew
    SetState(still);
    Frames(1);
    const float x1 = o->transform.position().x;
    Frames(60);
    EXPECT_FLOAT_EQ(o->transform.position().x, x1);
    EXPECT_FLOAT_EQ(o->transform.rotation(), 0.0f);
    EXPECT_EQ(rb->velocity(), (Vector2{0, 0}));
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints2D::FreezeAll);

    SetState(PlayState::Play);
    Frames(30);
    EXPECT_NEAR(o->transform.position().x - x1, -2.5f, 0.1f);
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints2D::None);
    TearDown();
    SetUp();
  }
}

TEST(ZoneSpeedTest, SpeedTimesDirectionNeverOverflowsAndStaysUsable) {
  struct Case {
    int speed, direction;
    float velocity;
  };
  const Case cases[] = {
      {5, -1, -5},
      {0, 7, 0},
      {65536, 65536, static_cast<float>(kMaxZoneSpeed)},  // 2^32 in 32 bits would wrap to 0
      {65536, -65536, -static_cast<float>(kMaxZoneSpeed)},
      {INT_MIN, -1, static_cast<float>(kMaxZoneSpeed)},  // -INT_MIN has no 32-bit value
      {INT_MAX, INT_MAX, static_cast<float>(kMaxZoneSpeed)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoneSpeed(c.speed, c.direction), c.velocity) << c.speed << " x " << c.direction;
}

TEST_F(HazardTest, FireballOfAnOutsizedZoneFliesAtTheHighestSpeedInsteadOfOverflowing) {
  EnemyMovement* ball = nullptr;
  Build([&](engine::Scene& s) {
    GameObject* o = s.CreateObject("FireBall");
    o->SetTag("FireBall");
    o->transform.SetPosition({30, 1, 0});
    Floating(*o);
    ball = o->AddComponent<EnemyMovement>();
    ball->moveSpeed = 65536;
    ball->moveDirection = -65536;
  });
  SetState(PlayState::Play);
  Frames(2);  // the first physics step comes in the second frame
  // The speed asked for is the highest; the physics then holds any body to 2 units a step.
  EXPECT_EQ(ZoneSpeed(ball->moveSpeed, ball->moveDirection), -static_cast<float>(kMaxZoneSpeed));
  EXPECT_LT(ball->GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f);
}

TEST_F(HazardTest, FireballWithoutSoundKeepsItsSoundFlagClear) {
  EnemyMovement* ball = nullptr;
  Build([&](engine::Scene& s) {
    GameObject* o = s.CreateObject("AirBullet");
    o->SetTag("AirBullet");
    Floating(*o);
    ball = o->AddComponent<EnemyMovement>();
  });
  SetState(PlayState::Play);
  Frames(10);
  EXPECT_FALSE(ball->soundPlayed);
  EXPECT_TRUE(played.empty());
}

// ------------------------------------------------------------------ coming into range

// The three kinds of object that sound when they come into range, as the generator equips them.
struct Sounder {
  const char* kind;
  const engine::AudioClip* clip;
  std::function<void(GameObject&)> equip;
  std::function<void(GameObject&)> place;  // what the generator clears on each placement
};

std::vector<Sounder> Sounders() {
  return {
      {"EnemyMovement", &FireballSound(),
       [](GameObject& o) {
         o.SetTag("FireBall");
         Floating(o);
         o.AddComponent<EnemyMovement>()->soundFireBall = &FireballSound();
       },
       [](GameObject& o) { o.GetComponent<EnemyMovement>()->soundPlayed = false; }},
      {"LaunchBullet", &Caw(),
       [](GameObject& o) {
         o.SetTag("CrowFly");
         auto* crow = o.AddComponent<LaunchBullet>();
         crow->soundCrow = &Caw();
         crow->allowBullet = false;
       },
       [](GameObject& o) {
         o.GetComponent<LaunchBullet>()->soundPlayed = false;
         o.GetComponent<LaunchBullet>()->shotFired = false;
       }},
      {"PlaySoundEffect", &HammerSound(),
       [](GameObject& o) {
         o.SetTag("Hammer");
         o.AddComponent<PlaySoundEffect>()->objectSound = &HammerSound();
       },
       [](GameObject& o) { o.GetComponent<PlaySoundEffect>()->soundPlayed = false; }},
  };
}

TEST_F(HazardTest, HazardExactlyTheGapLeftOfTheBulletPointIsNotYetInRange) {
  for (const Sounder& kind : Sounders()) {
    SCOPED_TRACE(kind.kind);
    GameObject* o = nullptr;
    Build([&](engine::Scene& s) {
      o = s.CreateObject("Hazard");
      o->transform.SetPosition({kBulletPointX - 10, 0, 0});  // the bullet point minus the gap
      kind.equip(*o);
    });
    SetState(PlayState::Play);
    Frames(10);
    EXPECT_EQ(Played(*kind.clip), 0);
    CameraTo(0.01f);  // the camera moves on: the bullet point has now passed by more than the gap
    Frames(1);
    EXPECT_EQ(Played(*kind.clip), 1);
    TearDown();
    SetUp();
  }
}

TEST_F(HazardTest, HazardSoundsOncePerPlacementAndAgainWhenReused) {
  for (const Sounder& kind : Sounders()) {
    SCOPED_TRACE(kind.kind);
    GameObject* o = nullptr;
    Build([&](engine::Scene& s) {
      o = s.CreateObject("Hazard");
      o->transform.SetPosition({2, 0, 0});
      kind.equip(*o);
    });
    SetState(PlayState::Play);
    Frames(60);
    EXPECT_EQ(Played(*kind.clip), 1);

    // Back to the pool, then placed ahead of the camera again.
    o->SetActive(false);
    Frames(1);
    o->transform.SetPosition({40, 0, 0});
    kind.place(*o);
    o->SetActive(true);
    Frames(10);
    EXPECT_EQ(Played(*kind.clip), 1) << "not in range yet at its new place";
    CameraTo(35);
    Frames(10);
    EXPECT_EQ(Played(*kind.clip), 2);
    TearDown();
    SetUp();
  }
}

TEST_F(HazardTest, StandingHazardsSoundInEveryPlayState) {
  GameObject* o = nullptr;
  Build([&](engine::Scene& s) {
    o = s.CreateObject("Hammer");
    o->SetTag("Hammer");
    o->transform.SetPosition({2, 0, 0});
    o->AddComponent<PlaySoundEffect>()->objectSound = &HammerSound();
  });
  Frames(5);  // the countdown
  EXPECT_EQ(Played(HammerSound()), 1);
}

// ------------------------------------------------------------------ animations

TEST_F(HazardTest, HazardAnimationRunsOnlyInPlay) {
  engine::Animator* anim = nullptr;
  Build([&](engine::Scene& s) {
    GameObject* o = s.CreateObject("Laser");
    o->SetTag("LaserUp");
    o->transform.SetPosition({50, 0, 0});
    o->AddComponent<PlaySoundEffect>();
    anim = o->AddComponent<engine::Animator>(engine::AnimatorStyle::Blink);
  });
  for (PlayState s : {PlayState::Wait, PlayState::Play, PlayState::Pause, PlayState::Continue, PlayState::Play,
                      PlayState::LastLife, PlayState::GameOver, PlayState::Winner}) {
    SCOPED_TRACE(std::string(GameState::Name(s)));
    SetState(s);
    Frames(1);
    EXPECT_EQ(anim->enabled(), s == PlayState::Play);
  }
}

// ------------------------------------------------------------------ shots

TEST_F(HazardTest, BulletShotHidesItsObjectItsDurationAfterFirstAppearing) {
  GameObject* shot = nullptr;
  Build([&](engine::Scene& s) {
    shot = s.CreateObject("Shot");
    shot->SetTag("Bullet");
    shot->AddComponent<BulletShot>()->shotDuration = 1;
  });
  Frames(58);
  EXPECT_TRUE(shot->activeSelf());
  Frames(4);
  EXPECT_FALSE(shot->activeSelf());
}

TEST_F(HazardTest, BulletShotHiddenEarlyIsNotHiddenAgainAfterReuse) {
  GameObject* shot = nullptr;
  Build([&](engine::Scene& s) {
    shot = s.CreateObject("Shot");
    shot->SetTag("Bullet");
    shot->AddComponent<BulletShot>()->shotDuration = 1;
  });
  Frames(30);
  shot->SetActive(false);  // cleaned up behind the camera
  Frames(1);
  shot->SetActive(true);   // fired again from the pool
  Frames(60);
  EXPECT_TRUE(shot->activeSelf()) << "the first appearance's timer ended with the hiding";
}

// ------------------------------------------------------------------ the dissolve effect

TEST(SpawnEffectCurveTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
  const AnimationCurve curve{{{0, 0}, {0.5f, 1}, {1, 0.2f}}};
  struct Case {
    float t, value;
  };
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.5f}, Case{0.5f, 1}, Case{0.75f, 0.6f}, Case{1, 0.2f},
                 Case{3, 0.2f}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-6f);
  }
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
  EXPECT_EQ((AnimationCurve{{{0.3f, 0.7f}}}.Evaluate(0.9f)), 0.7f);
}

TEST_F(HazardTest, SpawnEffectFollowsItsCurveHoldsThenRestartsWithItsParticles) {
  engine::SpriteRenderer* sprite = nullptr;
  engine::ParticleSystem* ps = nullptr;
  Build([&](engine::Scene& s) {
    GameObject* o = s.CreateObject("Portal");
    sprite = o->AddComponent<engine::SpriteRenderer>();
    auto* effect = o->AddComponent<SpawnEffect>();
    effect->spawnEffectTime = 2;
    effect->pause = 1;
    effect->fadeIn = AnimationCurve::Linear(0, 0.1f, 1, 0.9f);
    GameObject* sparks = s.CreateObject("Sparks", o);
    ps = sparks->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 0.5f;
  });
  std::vector<float> cutoff;
  std::vector<bool> playing;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    cutoff.push_back(sprite->material().GetFloat(engine::Material::CutoffID()));
    playing.push_back(ps->isPlaying());
  }
  EXPECT_FLOAT_EQ(ps->duration, 2.0f);

  // The fade: 2 s along the curve, from its value at 0 towards its value at 1.
  for (int i = 0; i < 118; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(cutoff[i], 0.1f + 0.8f * (static_cast<float>(i + 1) / 60.0f) / 2.0f, 1e-3f);
  }
  // Restarts: the value jumps back to the curve's start as the particles replay.
  std::vector<int> restarts;
  for (int i = 1; i < 400; ++i)
    if (cutoff[i] < cutoff[i - 1]) restarts.push_back(i);
  ASSERT_EQ(restarts.size(), 2u);
  for (int r : restarts) {
    SCOPED_TRACE(r);
    EXPECT_FLOAT_EQ(cutoff[r], 0.1f);
    EXPECT_FALSE(playing[r - 1]) << "the last cycle's particles are over";
    EXPECT_TRUE(playing[r]);
  }
  // About one second held at the curve's end value before the first restart.
  EXPECT_NEAR(restarts[0], 180, 2);
  EXPECT_NEAR(restarts[1] - restarts[0], 180, 2);
  for (int i = 121; i < restarts[0]; ++i) EXPECT_FLOAT_EQ(cutoff[i], 0.9f) << i;
}

}  // namespace
}  // namespace actors_test
