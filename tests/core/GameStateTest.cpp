// The play state singleton and the explosion spawning of the level configuration.
#include "core/GameState.h"

#include <gtest/gtest.h>

#include "core/ConfigLevel.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

namespace {

// The scene puts the play state and the level configuration on one object, and both are reached
// through their static instances once it is loaded. SetUp merely registers the builder; each test
// that needs the scene loads it itself.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::SceneManager::Register("StateTest", [](engine::Scene& s) {
      auto* o = s.CreateObject("GameState");
      o->AddComponent<GameState>();
      o->AddComponent<ConfigLevel>();
    });
  }
  void TearDown() override { engine::SceneManager::Unload(); }
  engine::Runtime runtime;
};

TEST_F(GameStateTest, EveryLoadStartsInWaitWhateverTheLastLevelEndedIn) {
  engine::SceneManager::LoadNow("StateTest");
  EXPECT_EQ(GameState::GameStateInstance->currentState, PlayState::Wait);
  GameState::GameStateInstance->currentState = PlayState::Winner;
  // LoadScene waits for the end of the frame, so a frame must run before the new instance can be
  // read. The pointer is fetched again afterwards because the old object is gone.
  engine::SceneManager::LoadScene("StateTest");
  runtime.RunFrame();
  EXPECT_EQ(GameState::GameStateInstance->currentState, PlayState::Wait);
  // The numeric values are pinned at both ends of the range, so inserting or reordering states in
  // between shows up here.
  EXPECT_EQ(static_cast<int>(PlayState::Continue), 0);
  EXPECT_EQ(static_cast<int>(PlayState::Winner), 8);
}

TEST_F(GameStateTest, OnlyTheExactHazardNamesAreEnemyTags) {
  for (const char* tag : {"AirBullet", "Bullet", "FireBall", "Hammer", "Tree", "LaserUp", "LaserDown", "Ring"})
    EXPECT_TRUE(GameState::IsEnemyTag(tag)) << tag;
  // Case, an empty name and a trailing space each have to fail, which rules out prefix or
  // case-blind matching.
  for (const char* tag : {"bullet", "Coin", "CrowIdle", "", "Ring "}) EXPECT_FALSE(GameState::IsEnemyTag(tag)) << tag;
}

TEST_F(GameStateTest, InRangeOnlyWhenStrictlyMoreThanTheGapLeftOfTheBulletPoint) {
  engine::SceneManager::LoadNow("StateTest");
  const ConfigLevel& config = *ConfigLevel::ConfigInstance;
  // A distance of exactly 10 (100 - 90) is still out of range; 10.01 (100 - 89.99) is in.
  EXPECT_FALSE(config.InRange(90.0f, 100.0f));
  EXPECT_TRUE(config.InRange(89.99f, 100.0f));
}

TEST_F(GameStateTest, ExplosionCopiesKeepTheOldOrderThenDrawOnTopAndRemoveThemselves) {
  engine::SceneManager::LoadNow("StateTest");
  // The effect is a plain local object outside the scene, so it counts neither in objectCount nor
  // among the scene's particle systems.
  engine::GameObject effect("Boom");
  auto* ps = effect.AddComponent<engine::ParticleSystem>();
  ps->sortingOrder = 3;
  ps->startLifetimeMultiplier = 0.5f;
  engine::Scene& scene = *engine::SceneManager::ActiveScene();
  const size_t before = scene.objectCount();
  ConfigLevel::ConfigInstance->Explosion(&effect, {1, 2, 0});
  ConfigLevel::ConfigInstance->Explosion(&effect, {3, 4, 0});
  const auto& copies = scene.ComponentsOfType<engine::ParticleSystem>();
  ASSERT_EQ(copies.size(), 2u);
  // The first copy keeps the template's order 3, and the second is given 10. The order of the two
  // calls therefore decides which expectation applies.
  EXPECT_EQ(static_cast<engine::ParticleSystem*>(copies[0])->sortingOrder, 3);
  EXPECT_EQ(static_cast<engine::ParticleSystem*>(copies[1])->sortingOrder, 10);
  EXPECT_EQ(copies[0]->transform().position(), (engine::Vector3{1, 2, 0}));
  // At 60 frames a second, 35 frames are about 0.58 s, just past the 0.5 lifetime set above, so
  // both copies have had time to go.
  for (int i = 0; i < 35; ++i) runtime.RunFrame();
  EXPECT_EQ(scene.objectCount(), before);
}

}  // namespace
