// Presses reaching buttons: the right button, once, before the game's own Update; hidden,
// disabled and covered buttons stay quiet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiScene.h"

using namespace engine;
using ui_test::Element;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> gLog;

// Pointer presses handed to the frame loop as a touch screen would.
class ScriptedPresses : public InputBackend {
 public:
  explicit ScriptedPresses(std::vector<Vector2>& queue) : queue_(queue) {}
  void Poll(FrameEvents&) override {
    for (Vector2 p : queue_) Input::AddPointerPress(p);
    queue_.clear();
  }

 private:
  std::vector<Vector2>& queue_;
};

// Game code running in the same frame as the press, at the default execution order.
class GameUpdate : public ComponentBase<GameUpdate> {
 public:
  void Update() override { gLog.push_back(Input::TapDown() ? "update+tap" : "update"); }
};

Button* AddButton(GameObject& parent, const std::string& name, Vector2 position, Vector2 size) {
  GameObject* o = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  auto* b = o->AddComponent<Button>();
  b->AddListener([name] { gLog.push_back(name); });
  return b;
}

class ButtonPress : public ui_test::UiScene {
 protected:
  void SetUp() override {
    UiScene::SetUp();
    gLog.clear();
    Button::onAnyClick = nullptr;
    runtime.SetInput(std::make_unique<ScriptedPresses>(presses));
  }
  void TearDown() override {
    Button::onAnyClick = nullptr;
    UiScene::TearDown();
  }
  void PressAt(float x, float y) {
    presses.push_back({x, y});
    runtime.RunFrame();
  }
  std::vector<Vector2> presses;
  Runtime runtime;
};

TEST_F(ButtonPress, PressOnAButtonCallsItOnceBeforeTheGameUpdatesAndIsNoTap) {
  Load([](Scene& s, GameObject& canvas) {
    AddButton(canvas, "pause", {0, 0}, {200, 100});  // screen x 860..1060, y 490..590
    s.CreateObject("game")->AddComponent<GameUpdate>();
  });
  runtime.RunFrame();
  gLog.clear();
  PressAt(960, 540);
  EXPECT_THAT(gLog, ElementsAre("pause", "update"));  // the button took it: it reaches no character
  gLog.clear();
  PressAt(1061, 540);  // just right of it
  PressAt(960, 489);   // just above it
  EXPECT_THAT(gLog, ElementsAre("update+tap", "update+tap"));
}

TEST_F(ButtonPress, HiddenOrDisabledButtonsIgnorePresses) {
  struct Case {
    const char* what;
    void (*disable)(GameObject& buttonObject);
  } cases[] = {
      {"object hidden", [](GameObject& o) { o.SetActive(false); }},
      {"parent hidden", [](GameObject& o) { o.parent()->SetActive(false); }},
      {"not interactable", [](GameObject& o) { o.GetComponent<Button>()->interactable = false; }},
      {"component disabled", [](GameObject& o) { o.GetComponent<Button>()->SetEnabled(false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gLog.clear();
    Load([](Scene&, GameObject& canvas) {
      GameObject* board = Element(canvas, "board", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
      AddButton(*board, "continue", {0, 0}, {300, 120});
    });
    c.disable(*scene().Find("continue"));
    PressAt(960, 540);
    EXPECT_TRUE(gLog.empty());
  }
}

TEST_F(ButtonPress, TheTopMostButtonUnderThePressWins) {
  Load([](Scene& s, GameObject& canvas) {
    AddButton(canvas, "under", {0, 0}, {400, 400});
    AddButton(canvas, "over", {100, 0}, {400, 400});  // drawn later, so on top where they overlap
    // A board canvas made later but sorted lower: it is under the first canvas.
    GameObject* lower = s.CreateObject("lowerCanvas");
    lower->AddComponent<Canvas>()->sortingOrder = -1;
    AddButton(*lower, "lowerCanvas", {0, 0}, {1920, 1080});
  });
  PressAt(800, 540);   // "under" only
  PressAt(1000, 540);  // both
  PressAt(1200, 540);  // "over" only
  PressAt(50, 50);     // only the full-screen button of the lower canvas
  scene().Find("over")->SetActive(false);
  PressAt(1000, 540);  // the covered button is reachable again
  EXPECT_THAT(gLog, ElementsAre("under", "over", "over", "lowerCanvas", "under"));
}

TEST_F(ButtonPress, ClickShowsThePressedStateBrieflyAndSurvivesListenersRewiringTheButton) {
  Load([](Scene&, GameObject& canvas) { AddButton(canvas, "retry", {0, 0}, {200, 100}); });
  Button* button = scene().Find("retry")->GetComponent<Button>();
  const Button* heard = nullptr;
  Button::onAnyClick = [&heard] { heard = Button::clicking(); };
  // A board handing its button a new action from inside the click: the click in progress ends
  // with the listeners it started with.
  button->AddListener([button] {
    button->RemoveAllListeners();
    button->AddListener([] { gLog.push_back("rewired"); });
  });
  button->AddListener([] { gLog.push_back("second"); });

  runtime.RunFrame();
  EXPECT_EQ(button->state(), Button::State::Normal);
  button->Click();
  EXPECT_EQ(heard, button);
  EXPECT_EQ(Button::clicking(), nullptr);
  EXPECT_THAT(gLog, ElementsAre("retry", "second"));
  EXPECT_EQ(button->state(), Button::State::Pressed);
  EXPECT_EQ(button->tint(), button->pressedColor);
  for (int i = 0; i < 7; ++i) runtime.RunFrame();  // 0.117 s later
  EXPECT_EQ(button->state(), Button::State::Normal);

  gLog.clear();
  button->interactable = false;
  button->Click();
  EXPECT_TRUE(gLog.empty());
  EXPECT_EQ(button->state(), Button::State::Disabled);
  EXPECT_FLOAT_EQ(button->tint().a, 0.5f);
  button->interactable = true;
  button->Click();
  EXPECT_THAT(gLog, ElementsAre("rewired"));
}

}  // namespace
