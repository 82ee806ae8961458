#pragma once
// A scene built for one test, a frame loop to run it, and the 1280×720 screen the game's
// numbers are worked out for.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"

namespace render_test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Screen::SetSize(1280, 720);
  }
  void TearDown() override { engine::SceneManager::Unload(); }

  engine::Scene& Load(std::function<void(engine::Scene&)> build) {
    engine::SceneManager::Register("RenderTest", std::move(build));
    engine::SceneManager::LoadNow("RenderTest");
    return *engine::SceneManager::ActiveScene();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Runtime runtime;
};

}  // namespace render_test
