#pragma once
// A running scene with one canvas (reference 1920x1080) for the UI tests, and a helper to hang
// elements under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

inline engine::GameObject* Element(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* o = parent.CreateChild(std::move(name));
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchor = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return o;
}

class UiScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Screen::SetSize(1920, 1080);
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    engine::Input::Reset();
  }
  // Builds and starts the scene; `build` hangs the elements under the canvas object.
  void Load(std::function<void(engine::Scene&, engine::GameObject& canvas)> build) {
    engine::SceneManager::Register("UiTest", [build](engine::Scene& s) {
      engine::GameObject* canvas = s.CreateObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      build(s, *canvas);
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("UiTest"));
  }
  engine::Scene& scene() { return *engine::SceneManager::ActiveScene(); }
  engine::GameObject& canvas() { return *scene().Find("Canvas"); }
};

}  // namespace ui_test
