#pragma once
// A fixture that runs the real home scene headless: fixed 1/60 s frames, a scripted wall clock,
// the record in memory, reachability as the test says, the trace and the log collected.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/Cart.h"
#include "meta/GiftSlot.h"
#include "meta/MenuHome.h"
#include "platform/AdvertisingService.h"
#include "platform/Clock.h"
#include "platform/PurchaseService.h"
#include "platform/Device.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

class HomeScenario : public ::testing::Test {
 protected:
  // 2026-06-01 10:00:00 UTC.
  static constexpr int64_t kStartTicks = 639'159'048'000'000'000;

  void SetUp() override {
    content::RegisterContent({});
    store().DeleteAll();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(1);
    engine::AudioListener::pause = false;
    engine::AudioListener::volume = 1;
    platform::Clock::UseScripted({kStartTicks});
    platform::Device::OverrideReachability(true);
    platform::AdvertisingService::Use(nullptr);  // a fresh house advert
    // A store that sells the packs, as a phone's would; the desktop's own sells none.
    platform::PurchaseService::Use(std::make_unique<platform::TestStore>());
    GameLanguage::ResetForTests();
    GameLanguage::SetSelectedLanguage(LanguageId::English);
    // Nobody signed in yet; the scores (none are reported here) would go to a scratch file.
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(
        std::filesystem::temp_directory_path() / ("home-scores-" + std::to_string(::getpid()) + ".sqlite")));
    platform::Log::SetCapture(&log);
    engine::Trace::SetSink([this](const std::string& line) {
      auto at = line.find(' ', line.find("frame="));
      events.push_back(line.substr(at + 1));
    });
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Trace::SetSink(nullptr);
    platform::Log::SetCapture(nullptr);
    platform::Clock::UseSystem();
    platform::Device::OverrideReachability(std::nullopt);
    platform::AdvertisingService::Use(nullptr);
    platform::PurchaseService::Use(nullptr);
    engine::AudioListener::pause = false;
    engine::AudioListener::volume = 1;
    GameLanguage::ResetForTests();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>());
  }

  static platform::PreferenceStore& store() { return platform::PreferenceStore::Instance(); }
  // A returning player: the first-run steps are done, with these lives and coins.
  static void Returning(int lives, int coins = 0) {
    store().SetInt(keys::InitialLife, 1);
    store().SetInt(keys::InitialAudio, 1);
    store().SetInt(keys::InitialRewardGiftBox, 1);
    store().SetInt(keys::Music, 1);
    store().SetInt(keys::Sound, 1);
    store().SetInt(keys::LifeNumber, lives);
    store().SetInt(keys::TotalCoin, coins);
  }

  void LoadHome() { ASSERT_TRUE(engine::SceneManager::LoadNow("Scene0")); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // Moves the wall clock on without running frames (the game was closed, or the clock turned).
  static void ClockForward(double seconds) { platform::Clock::Advance(platform::TimeSpan::FromSeconds(seconds)); }

  engine::Scene& scene() { return *engine::SceneManager::ActiveScene(); }
  const std::string& sceneName() const { return engine::SceneManager::ActiveSceneName(); }
  engine::GameObject* Find(std::string_view name) { return scene().Find(name); }
  // Presses an active button by its object name, as the command line's --press does.
  void Press(std::string_view name) {
    engine::GameObject* o = Find(name);
    ASSERT_NE(o, nullptr) << "no active object named " << name;
    ASSERT_NE(o->GetComponent<engine::Button>(), nullptr) << name << " is not a button";
    o->GetComponent<engine::Button>()->Click();
  }
  bool Shown(std::string_view name) { return Find(name) != nullptr; }

  MenuHome& home() { return *Find("MenuHome")->GetComponent<MenuHome>(); }
  GiftSlot& slots() { return *Find("MenuHome")->GetComponent<GiftSlot>(); }
  Cart& cart() { return *Find("Shop")->GetComponent<Cart>(); }

  static int Int(std::string_view key) { return store().GetInt(key); }
  static std::string Text(std::string_view key) { return store().GetString(key); }
  static std::string Status(int slot) { return Text(keys::Slot(keys::SlotStatus, slot)); }
  static int Gift(int slot) { return Int(keys::Slot(keys::SlotGift, slot)); }
  // Puts a box in a slot in a given state, as an earlier run would have left it.
  static void PutGift(int slot, int box, const char* status) {
    store().SetInt(keys::Slot(keys::SlotGift, slot), box);
    store().SetString(keys::Slot(keys::SlotStatus, slot), status);
  }

  int Count(const std::string& event) const {
    int n = 0;
    for (auto& e : events) n += e == event;
    return n;
  }
  int LogCount(const std::string& start) const {
    int n = 0;
    for (auto& line : log) n += line.rfind(start, 0) == 0;
    return n;
  }

  engine::Runtime runtime;
  std::vector<std::string> events;
  std::vector<std::string> log;
};
