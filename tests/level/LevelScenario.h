#pragma once
// A fixture that plays the real level scene headless: fixed 1/60 s frames, a scripted wall
// clock, the record in memory, the trace collected, and taps by frame number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/GameState.h"
#include "core/PlayerRecord.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

class LevelScenario : public ::testing::Test {
 protected:
  // The game's own level 1, as Start takes its rows.
  static std::string LevelOne() {
    std::ifstream in(engine::AssetPath("levels/Scene1.txt"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A flat level of `length` units with no items, unless rows are given.
  void Start(const std::string& rows = "", int lives = 5, bool autoplay = false, uint64_t seed = 1) {
    levelFile_ = std::filesystem::temp_directory_path() /
                 ("level-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_) + ".txt");
    std::ofstream(levelFile_) << (rows.empty() ? "1,20,400,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n" : rows);
    content::ContentOptions options;
    options.levelFile = levelFile_.string();
    options.autoplay = autoplay;
    content::RegisterContent(options);
    auto& store = platform::PreferenceStore::Instance();
    store.DeleteAll();
    store.SetInt(keys::LifeNumber, lives);
    store.SetInt(keys::Music, 0);
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(seed);
    platform::Clock::UseScripted(*platform::DateTime::FromBinaryText("-8584556379000000000"));
    events.clear();
    engine::Trace::SetSink([this](const std::string& line) {
      // "t=1.234 frame=56 EVENT ..." → keep "EVENT ..."
      auto at = line.find(' ', line.find("frame="));
      events.push_back(line.substr(at + 1));
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("Scene1"));
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Trace::SetSink(nullptr);
    platform::Clock::UseSystem();
    if (!levelFile_.empty()) std::filesystem::remove(levelFile_);
  }

  engine::Scene& scene() { return *engine::SceneManager::ActiveScene(); }
  engine::GameObject* Find(const char* name) { return scene().Find(name); }
  PlayState state() const { return GameState::GameStateInstance->currentState; }
  int Lives() const { return platform::PreferenceStore::Instance().GetInt(keys::LifeNumber); }

  void Frames(int n, const std::set<int>& tapsAt = {}) {
    for (int i = 0; i < n; ++i) {
      if (tapsAt.count(i)) engine::Input::InjectTap();  // counted in the next frame's input
      runtime.RunFrame();
    }
  }
  // Runs frames until the state is `s` (at most `limit`); returns the frames run.
  int RunUntil(PlayState s, int limit = 1200) {
    int n = 0;
    while (state() != s && n < limit) {
      runtime.RunFrame();
      ++n;
    }
    return n;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (auto& e : events) n += e == event;
    return n;
  }

  engine::Runtime runtime;
  std::vector<std::string> events;

 private:
  std::filesystem::path levelFile_;
  static inline int counter_ = 0;
};
