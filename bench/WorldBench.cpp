// The world generator's per-frame cost with a level-sized pool (~400 objects): a request on a
// busy tag, and a whole frame that lays one tile dressed by a zone with many chances while the
// objects behind the camera retire. Neither should grow with the pool's other kinds or with how
// far the level has been played.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Runtime.h"
#include "platform/Log.h"
#include "world/ObjectDestroyer.h"
#include "world/PlatformSetup.h"
#include "world/ZoneManager.h"

using engine::GameObject;

namespace {

constexpr float kTileWidth = 9;

ObjectPooler::ObjectPoolItem Item(const char* tag, int amount, int variants = 1) {
  return ObjectPooler::ObjectPoolItem::Of(tag, amount, true, variants);
}

// Stand-ins for the game's templates: a tag and the clean-up behind the camera, nothing drawn.
void RegisterBenchTemplates() {
  const std::vector<std::pair<const char*, const char*>> templates{
      {"Platform9x1", "Platform1"}, {"pfFloatTile", "FloatTile"}, {"pfHammer", "Hammer"},
      {"pfLaserDown", "LaserDown"}, {"pfLaserUp", "LaserUp"},     {"pfAirBullet", "AirBullet"},
      {"pfTree1", "Tree"},          {"pfTree2", "Tree"},          {"pfRing", "Ring"},
      {"pfBirdIdle", "BirdIdle"},   {"pfCoinTree", "CoinTree"},   {"pfCrowIdle", "CrowIdle"},
      {"pfCrowFly", "CrowFly"},     {"pfCoin", "Coin"},           {"pfFireBall", "FireBall"},
      {"pfBullet", "Bullet"},       {"pfCoinAnimation", "CoinAnimation"}};
  for (auto [name, tag] : templates) {
    std::string n = name, t = tag;
    engine::Resources::Register("Items/" + n, [n, t] {
      auto o = std::make_unique<GameObject>(n);
      o->SetTag(t);
      o->AddComponent<ObjectDestroyer>()->destructionObjectName = "DestructionPoint";
      if (n == "Platform9x1") {
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {kTileWidth, 1};
        box->SetEnabled(false);  // measured only: the bench leaves physics out
      }
      return o;
    });
  }
}

// About 400 objects, coins the largest kind, as in the level.
std::vector<ObjectPooler::ObjectPoolItem> LevelItems(int extraHammers = 0) {
  return {Item("Platform1", 16), Item("FloatTile", 10),   Item("Hammer", 20 + extraHammers), Item("LaserDown", 10),
          Item("LaserUp", 10),   Item("AirBullet", 10),   Item("Tree", 10, 3),               Item("Ring", 10),
          Item("BirdIdle", 10),  Item("CoinTree", 10),    Item("CrowIdle", 10),              Item("CrowFly", 10),
          Item("Coin", 200),     Item("FireBall", 10),    Item("Bullet", 12),                Item("CoinAnimation", 24)};
}

void BM_GetPooledObjectOnABusyTag(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  RegisterBenchTemplates();
  const int extra = static_cast<int>(state.range(0));
  ObjectPooler* pool = nullptr;
  engine::SceneManager::Register("WorldBench", [&](engine::Scene& s) {
    pool = s.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pool->itemsToPool = LevelItems(extra);
  });
  engine::SceneManager::LoadNow("WorldBench");
  engine::Runtime runtime;
  runtime.RunFrame();  // the pool fills
  // Three quarters of the coins are out in the level: the first free one is far down the list.
  int shown = 0;
  for (GameObject* o : pool->pooledObjects)
    if (o->tag() == "Coin" && shown++ < 150) o->SetActive(true);
  for (auto _ : state) benchmark::DoNotOptimize(pool->GetPooledObject("Coin"));
  state.counters["pool"] = static_cast<double>(pool->pooledObjects.size());
  engine::SceneManager::Unload();
}
BENCHMARK(BM_GetPooledObjectOnABusyTag)->Arg(0)->Arg(4000);

// One frame of play: the camera moves a tile, the ground generator lays one tile with its zone's
// items, and every live object checks whether it fell behind. The argument is how many tiles
// were laid before measuring.
void BM_GenerationFrame(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  RegisterBenchTemplates();
  ZoneManager::AllZone.clear();
  // A level of twenty zones, busy with items; the last one runs on for the longest warm-up.
  for (int i = 0; i < 20; ++i) {
    ZoneInfo z{.zoneNumber = i + 1, .xPosStartZone = i * 10000.0f, .xPosEndZone = (i + 1) * 10000.0f};
    if (i == 19) z.xPosEndZone = 1e9f;
    z.bulletSpeed = 10;
    z.bulletDirection = -1;
    z.crowIdle = z.crowFly = 40;
    z.coinGround = z.coinAir = 80;
    z.fireBallSpeed = 8;
    z.fireBallDirection = -1;
    z.fireBall = z.airBullet = z.tree = z.hammerGround = z.birdIdle = 30;
    z.floatTile = 50;
    z.hammerAir = 30;
    z.laserDown = z.laserUp = z.ring = 20;
    z.coinTree = 10;
    ZoneManager::AllZone.insert(z);
  }
  GameObject* camera = nullptr;
  ObjectPooler* pool = nullptr;
  engine::SceneManager::Register("WorldBench", [&](engine::Scene& s) {
    pool = s.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pool->itemsToPool = LevelItems();
    camera = s.CreateObject("Camera");
    GameObject* generationPoint = camera->CreateChild("GenerationPoint");
    generationPoint->transform.SetLocalPosition({30, 0, 0});
    camera->CreateChild("DestructionPoint")->transform.SetLocalPosition({-62, 0, 0});
    GameObject* cursor = s.CreateObject("PlatformSetup");
    cursor->transform.SetPosition({-22, -0.5f, 0});
    auto* platforms = cursor->AddComponent<PlatformSetup>();
    platforms->pfTile = engine::Resources::Load("Items/Platform9x1");
    platforms->generationPoint = generationPoint;
    // No ZoneImport: the zones above are the level.
  });
  engine::SceneManager::LoadNow("WorldBench");
  engine::Runtime runtime;
  float x = 0;
  auto frame = [&] {
    x += kTileWidth;
    camera->transform.SetPosition({x, 0, 0});
    runtime.RunFrame();
  };
  for (int64_t i = 0; i < state.range(0); ++i) frame();
  for (auto _ : state) frame();
  state.counters["pool"] = static_cast<double>(pool->pooledObjects.size());
  engine::SceneManager::Unload();
  ZoneManager::AllZone.clear();
}
BENCHMARK(BM_GenerationFrame)->Arg(0)->Arg(2000)->Arg(20000);

}  // namespace
