#pragma once
// A small real level scene for the hazard and pickup components: the play state and level
// settings, a camera tagged "MainCamera" with its bullet point, a pool holding test shots and
// coin flights, and the HUD coin icon. Tests add their own objects, drive fixed 1/60 s frames,
// and read back the sounds played (by clip) and the trace events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/BulletShot.h"
#include "actors/CoinManager.h"
#include "core/ConfigLevel.h"
#include "core/GameState.h"
#include "core/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "platform/PreferenceStore.h"

namespace actors_test {

// Sounds of the tests' own, told apart by identity.
inline const engine::AudioClip& Clip(int which) {
  static const engine::AudioClip clips[] = {
      {"test-caw", std::vector<int16_t>(64)},
      {"test-fireball", std::vector<int16_t>(64)},
      {"test-hammer", std::vector<int16_t>(64)},
      {"test-coin", std::vector<int16_t>(64)},
      {"test-other", std::vector<int16_t>(64)},
  };
  return clips[which];
}
inline const engine::AudioClip& Caw() { return Clip(0); }
inline const engine::AudioClip& FireballSound() { return Clip(1); }
inline const engine::AudioClip& HammerSound() { return Clip(2); }
inline const engine::AudioClip& CoinSound() { return Clip(3); }
inline const engine::AudioClip& OtherSound() { return Clip(4); }

// Silent, but remembers every clip started.
class RecordingAudio final : public engine::AudioBackend {
 public:
  explicit RecordingAudio(std::vector<const engine::AudioClip*>& played) : played_(played) {}
  Voice Start(const engine::AudioClip& clip, bool, float) override {
    played_.push_back(&clip);
    return ++last_;
  }
  void Stop(Voice) override {}
  void Pause(Voice) override {}
  void Resume(Voice) override {}
  void SetVolume(Voice, float) override {}

 private:
  std::vector<const engine::AudioClip*>& played_;
  Voice last_ = kNoVoice;
};

// Templates for the pool, under names of the tests' own.
inline void RegisterTestTemplates() {
  engine::Resources::Register("ActorsTest/pfBullet", [] {
    auto o = std::make_unique<engine::GameObject>("testBullet");
    o->SetTag("Bullet");
    o->AddComponent<engine::Rigidbody2D>()->gravityScale = 0;
    o->AddComponent<BulletShot>();
    return o;
  });
  engine::Resources::Register("ActorsTest/pfCoinAnimation", [] {
    auto o = std::make_unique<engine::GameObject>("testCoinFlight");
    o->SetTag("CoinAnimation");
    o->AddComponent<CoinManager>();
    return o;
  });
}

struct PoolSizes {
  int bullets = 4;
  int coinFlights = 8;
};

class ActorScene : public ::testing::Test {
 protected:
  // The bullet point stands this far right of the camera; with the default gap of 10, objects
  // left of x = 10 are in range while the camera is at x = 0.
  static constexpr float kBulletPointX = 20;
  static constexpr float kCameraZ = -10;

  void SetUp() override {
    engine::Time::Reset();
    engine::Screen::SetSize(1280, 720);
    platform::PreferenceStore::Instance().DeleteAll();
    played.clear();
    events.clear();
    engine::Audio::UseBackend(std::make_unique<RecordingAudio>(played));
    engine::Trace::SetSink([this](const std::string& line) {
      // "t=1.234 frame=56 EVENT ..." -> "EVENT ..."
      events.push_back(line.substr(line.find(' ', line.find("frame=")) + 1));
    });
    RegisterTestTemplates();
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Trace::SetSink(nullptr);
    engine::Audio::UseNull();
  }

  // Builds and loads the scene; `objects` adds the test's own objects while it is being built.
  void Build(const std::function<void(engine::Scene&)>& objects = {}, PoolSizes sizes = {}) {
    engine::SceneManager::Register("ActorsTest", [this, objects, sizes](engine::Scene& s) {
      engine::GameObject* singletons = s.CreateObject("GameState");
      singletons->AddComponent<GameState>();
      singletons->AddComponent<ConfigLevel>();

      camera = s.CreateObject("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>()->orthographicSize = 5;
      camera->transform.SetPosition({0, 0, kCameraZ});
      s.CreateObject("BulletPoint", camera)->transform.SetLocalPosition({kBulletPointX, 0, 0});

      pool = s.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
      pool->itemsToPool = {Item("Bullet", sizes.bullets), Item("CoinAnimation", sizes.coinFlights)};

      // The HUD coin icon, laid out from the top-left corner: its centre is at (100, 60) px.
      uiCoin = s.CreateObject("ImgCoin");
      uiCoin->SetTag("UICoin");
      auto* rect = uiCoin->AddComponent<engine::RectTransform>();
      rect->anchor = {0, 1};
      rect->anchoredPosition = {100, -60};
      rect->sizeDelta = {80, 80};
      uiCoin->AddComponent<engine::Animator>();

      if (objects) objects(s);
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("ActorsTest"));
    // The pool has looked up the game's templates in Awake; it copies ours when it starts.
    pool->pfBullet = engine::Resources::Load("ActorsTest/pfBullet");
    pool->pfCoinAnimation = engine::Resources::Load("ActorsTest/pfCoinAnimation");
  }

  static ObjectPooler::ObjectPoolItem Item(const char* tag, int amount) {
    ObjectPooler::ObjectPoolItem item;
    item.amountToPool = amount;
    item.prefabType = tag;
    return item;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  void SetState(PlayState s) { GameState::GameStateInstance->currentState = s; }
  // Moves the camera (and so the bullet point) to `x`.
  void CameraTo(float x) { camera->transform.SetPosition({x, 0, kCameraZ}); }

  engine::Scene& scene() { return *engine::SceneManager::ActiveScene(); }
  int Played(const engine::AudioClip& clip) const {
    return static_cast<int>(std::count(played.begin(), played.end(), &clip));
  }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  // The pool's objects of `tag` that are out (shown), in the order the pool made them.
  std::vector<engine::GameObject*> Out(const char* tag) const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : pool->pooledObjects)
      if (o->CompareTag(tag) && o->activeSelf()) out.push_back(o);
    return out;
  }
  int Record(std::string_view key) const { return platform::PreferenceStore::Instance().GetInt(key); }

  engine::Runtime runtime;
  std::vector<const engine::AudioClip*> played;
  std::vector<std::string> events;
  engine::GameObject* camera = nullptr;
  engine::GameObject* uiCoin = nullptr;
  ObjectPooler* pool = nullptr;
};

}  // namespace actors_test
