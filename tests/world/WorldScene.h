#pragma once
// A small real level scene for the world tests: plain stand-in templates under the "Items/..."
// names the pool loads (each carrying its pool tag, the components the generators arm, and a box
// collider where a width is measured), a play state, and an ObjectPooler with the items a test
// asks for. Frames run through the real frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/EnemyMovement.h"
#include "actors/LaunchBullet.h"
#include "actors/PlaySoundEffect.h"
#include "core/GameState.h"
#include "core/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "platform/Log.h"
#include "world/ZoneManager.h"

namespace world_test {

// The ground tile measures 4.5 wide at scale 2: a row of 9-unit tiles only if both are used.
inline constexpr float kTileWidth = 9;
inline constexpr float kBackgroundWidth = 40;

enum class Kind { Plain, Sounding, Flyer, Crow };

struct StandIn {
  const char* name;  // resource "Items/<name>" and object name of every copy
  const char* tag;
  Kind kind = Kind::Plain;
};

inline const std::vector<StandIn>& StandIns() {
  static const std::vector<StandIn> standIns{
      {"Platform9x1", "Platform1"},         {"pfBG21", "Background"},
      {"pfBG22", "Background"},             {"pfBG23", "Background"},
      {"pfBalloon1", "Landscape"},          {"pfBalloon2", "Landscape"},
      {"pfBalloon3", "Landscape"},          {"pfBalloon4", "Landscape"},
      {"pfBalloon5", "Landscape"},          {"pfBullet", "Bullet"},
      {"pfCrowIdle", "CrowIdle", Kind::Crow}, {"pfCrowFly", "CrowFly", Kind::Crow},
      {"pfCoin", "Coin"},                   {"pfFireBall", "FireBall", Kind::Flyer},
      {"pfFloatTile", "FloatTile"},         {"pfAirBullet", "AirBullet", Kind::Flyer},
      {"pfHammer", "Hammer", Kind::Sounding}, {"pfTree1", "Tree", Kind::Sounding},
      {"pfTree2", "Tree", Kind::Sounding},  {"pfLaserDown", "LaserDown", Kind::Sounding},
      {"pfLaserUp", "LaserUp", Kind::Sounding}, {"pfCoinAnimation", "CoinAnimation"},
      {"pfCoinTree", "CoinTree"},           {"pfBirdIdle", "BirdIdle", Kind::Sounding},
      {"pfRing", "Ring", Kind::Sounding},
  };
  return standIns;
}

inline std::unique_ptr<engine::GameObject> BuildTemplate(const StandIn& standIn) {
  auto o = std::make_unique<engine::GameObject>(standIn.name);
  o->SetTag(standIn.tag);
  const std::string name = standIn.name;
  if (name == "Platform9x1") {
    o->AddComponent<engine::BoxCollider2D>()->size = {kTileWidth / 2, 1};
    o->transform.SetLocalScale({2, 1, 1});
  } else if (name.starts_with("pfBG")) {
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->size = {kBackgroundWidth, 12};
    box->SetEnabled(false);  // measured only
  }
  switch (standIn.kind) {
    case Kind::Sounding: o->AddComponent<PlaySoundEffect>(); break;
    case Kind::Crow: o->AddComponent<LaunchBullet>(); break;
    case Kind::Flyer: {
      auto* rb = o->AddComponent<engine::Rigidbody2D>();
      rb->gravityScale = 0;
      o->AddComponent<EnemyMovement>();
      break;
    }
    case Kind::Plain: break;
  }
  return o;
}

inline ObjectPooler::ObjectPoolItem Item(const char* tag, int amount, bool expand = false, int variants = 1) {
  return ObjectPooler::ObjectPoolItem::Of(tag, amount, expand, variants);
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Random::Seed(1);
    // Other suites register the game's own templates under the same names: ours replace them.
    for (const StandIn& standIn : StandIns())
      engine::Resources::Register(std::string("Items/") + standIn.name, [standIn] { return BuildTemplate(standIn); });
    platform::Log::SetCapture(&log);
    engine::Trace::SetSink([this](const std::string& line) {
      // "t=1.234 frame=56 EVENT ..." -> "EVENT ..."
      events.push_back(line.substr(line.find(' ', line.find("frame=")) + 1));
    });
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Trace::SetSink(nullptr);
    platform::Log::SetCapture(nullptr);
    ZoneManager::AllZone.clear();
  }

  // Builds and loads the scene: a play state, the pool with `items`, then whatever `build` adds.
  void Load(std::function<void(engine::Scene&)> build = {}) {
    engine::SceneManager::Register("WorldTest", [this, build](engine::Scene& s) {
      s.CreateObject("GameState")->AddComponent<GameState>();
      poolObject = s.CreateObject("ObjectPooler");
      poolObject->AddComponent<ObjectPooler>()->itemsToPool = items;
      if (build) build(s);
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("WorldTest"));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }

  ObjectPooler& pool() { return *ObjectPooler::SharedInstance; }
  std::vector<engine::GameObject*> Active(const std::string& tag) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : pool().pooledObjects)
      if (o->activeInHierarchy() && o->tag() == tag) out.push_back(o);
    return out;
  }
  size_t ActiveCount() {
    return static_cast<size_t>(std::count_if(pool().pooledObjects.begin(), pool().pooledObjects.end(),
                                             [](engine::GameObject* o) { return o->activeInHierarchy(); }));
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  std::vector<ObjectPooler::ObjectPoolItem> items;
  engine::GameObject* poolObject = nullptr;
  // One physics step a frame: what these pieces do, they do step by step.
  static engine::RuntimeConfig StepFrames() {
    engine::RuntimeConfig config;
    config.fixedFrameSeconds = engine::Time::kFixedDeltaTime;
    return config;
  }
  engine::Runtime runtime{StepFrames()};
  std::vector<std::string> log;
  std::vector<std::string> events;
};

}  // namespace world_test
