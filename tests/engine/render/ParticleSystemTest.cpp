// Effects run their course and end by themselves, repeat exactly, and leave the game's random
// sequence alone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "engine/render/Motion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestScene.h"

using namespace engine;

namespace {

class ParticleSystemTest : public render_test::SceneTest {
 protected:
  ParticleSystem* Make(bool loop = false) {
    ParticleSystem* ps = nullptr;
    Load([&](Scene& s) {
      ps = s.CreateObject("explosion")->AddComponent<ParticleSystem>();
      ps->duration = 0.5f;
      ps->startLifetime = 0.4f;
      ps->startLifetimeMultiplier = 1.5f;  // particles live 0.6 s
      ps->emissionRate = 20;
      ps->gravity = 9.8f;
      ps->loop = loop;
    });
    return ps;
  }
};

TEST_F(ParticleSystemTest, StopsByItselfAfterDurationPlusLifetime) {
  ParticleSystem* ps = Make();
  EXPECT_TRUE(ps->isPlaying());  // played on awake
  // No frame has run yet, so all 20 come from the opening burst, a default that Make leaves alone.
  EXPECT_EQ(ps->aliveCount(), 20);
  // Emission ends at 0.5 s and a particle lives 0.6 s, so the last ones die at about 1.1 s,
  // between the two checks.
  RunSeconds(1.0f);
  EXPECT_TRUE(ps->isPlaying());   // the last emitted particles are still out
  EXPECT_GT(ps->aliveCount(), 0);
  RunSeconds(0.15f);              // 0.5 + 0.6 s have passed
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->aliveCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingKeepsGoingUntilStopped) {
  ParticleSystem* ps = Make(true);
  RunSeconds(3);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GT(ps->aliveCount(), 0);
  const size_t capacity = ps->particles().size();
  ps->Stop();
  // Longer than the 0.6 s lifetime, so whatever was out at Stop has died.
  RunSeconds(0.7f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particles().size(), capacity);  // no growth while running
}

TEST_F(ParticleSystemTest, HidingEndsTheEffectAndShowingReplaysIt) {
  ParticleSystem* ps = Make();
  RunSeconds(0.2f);
  ps->gameObject()->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->aliveCount(), 0);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // A full burst again, so showing starts the effect afresh instead of resuming it.
  EXPECT_EQ(ps->aliveCount(), 20);
}

TEST_F(ParticleSystemTest, LessMotionThrowsFewerParticlesButStillSome) {
  // Set before Make, because the burst is thrown while the scene loads.
  motion::reduced = true;
  ParticleSystem* ps = Make();
  const int burst = ps->aliveCount();
  RunSeconds(0.5f);  // the steady emission's 10 particles, less motion or not
  const int emitted = ps->aliveCount();
  ps->burstCount = 1;
  // Play drops the particles still out, so the count afterwards is the new burst alone.
  ps->Play();
  const int single = ps->aliveCount();
  motion::reduced = false;
  EXPECT_EQ(burst, 6);  // of 20
  // The burst is still alive at 0.5 s. Of the 10 particles emitted normally, at most 3 may appear,
  // the same share as 6 of 20.
  EXPECT_LE(emitted, 6 + 3);
  EXPECT_EQ(single, 1) << "an effect of one particle would vanish";
}

TEST_F(ParticleSystemTest, LeavesTheGameRandomSequenceAlone) {
  Random::Seed(42);
  std::vector<int> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(Random::Range(0, 1000));

  // Seeding again restarts the sequence, so a single number drawn by the effect would shift the
  // five that follow.
  Random::Seed(42);
  Make();
  RunSeconds(0.5f);
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(Random::Range(0, 1000));
  EXPECT_EQ(drawn, expected);
}

}  // namespace
