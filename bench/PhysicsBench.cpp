// One physics step of a running level: the character's ball rolling over a stretch of ground
// tiles while the pools hold many hidden pickups whose bodies are switched off. The step should
// cost the same whatever the number of hidden bodies.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kGroundTiles = 20;
constexpr float kTileWidth = 9;

void BM_PhysicsStepWithPooledBodies(benchmark::State& state) {
  const int pooled = static_cast<int>(state.range(0));
  GameObject* ball = nullptr;
  std::vector<GameObject*> pool;
  SceneManager::Register("PhysicsBench", [&](Scene& s) {
    for (int i = 0; i < kGroundTiles; ++i) {
      GameObject* tile = s.CreateObject("ground");
      tile->transform.SetPosition({static_cast<float>(i) * kTileWidth, -0.5f, 0});
      tile->AddComponent<BoxCollider2D>()->size = {kTileWidth, 1};
    }
    ball = s.CreateObject("ball");
    ball->transform.SetPosition({0, 0.5f, 0});
    ball->AddComponent<CircleCollider2D>();
    ball->AddComponent<Rigidbody2D>();
    for (int i = 0; i < pooled; ++i) {
      GameObject* coin = s.CreateObject("coin");
      coin->transform.SetPosition({static_cast<float>(i % 300) * 0.6f, 2, 0});
      auto* trigger = coin->AddComponent<CircleCollider2D>();
      trigger->radius = 0.4f;
      trigger->isTrigger = true;
      pool.push_back(coin);
    }
  });
  SceneManager::LoadNow("PhysicsBench");
  for (GameObject* coin : pool) coin->SetActive(false);  // bodies made once, then parked
  PhysicsWorld& world = SceneManager::ActiveScene()->Service<PhysicsWorld>();
  auto* rb = ball->GetComponent<Rigidbody2D>();
  const float end = (kGroundTiles - 1) * kTileWidth;

  for (auto _ : state) {
    rb->SetVelocity({6, rb->velocity().y});  // what the character's movement does every step
    if (ball->transform.position().x > end) ball->transform.SetPosition({0, 0.5f, 0});
    world.FixedStep(0.02f);
  }
  state.counters["enabled_bodies"] = static_cast<double>(world.enabledBodyCount());
  SceneManager::Unload();
}
BENCHMARK(BM_PhysicsStepWithPooledBodies)->Arg(0)->Arg(300)->Arg(3000);

}  // namespace
