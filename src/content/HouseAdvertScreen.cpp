#include "content/HouseAdvertScreen.h"

#include <cmath>
#include <string>

#include "content/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"

using engine::GameObject;
using engine::TextAlign;
using namespace content::widgets;

namespace content {

namespace {

// Tells the screen when the scene takes the advert's objects away.
class HouseAdvertLink : public engine::ComponentBase<HouseAdvertLink> {
 public:
  HouseAdvertScreen* screen = nullptr;
  void OnDestroy() override {
    if (screen) screen->Lost();
  }
};

}  // namespace

HouseAdvertScreen& TheHouseAdvertScreen() {
  static HouseAdvertScreen screen;
  return screen;
}

bool HouseAdvertScreen::Present() const { return rootHandle_ && rootHandle_->object; }

void HouseAdvertScreen::Begin(platform::HouseAdvertService& service) {
  service_ = &service;
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  if (scene) Build(*scene);  // else nothing to draw on: the advert still runs its time
}

void HouseAdvertScreen::Build(engine::Scene& scene) {
  root_ = scene.CreateObject("HouseAdvert");
  rootHandle_ = root_->handle();
  root_->AddComponent<HouseAdvertLink>()->screen = this;
  auto* canvas = root_->AddComponent<engine::Canvas>();
  canvas->referenceResolution = {1200, 1200};
  canvas->fitInside = true;
  canvas->sortingOrder = 1000;  // over everything, and it takes every press
  canvas->blocksPressesBelow = true;

  GameObject* poster = Fill(root_, "Poster");
  engine::Image* back = poster->AddComponent<engine::Image>();
  back->sprite = "advert_bg";
  back->preserveAspect = false;
  poster->AddComponent<engine::Button>()->AddListener([this] {
    if (service_) service_->Click();
  });

  Label(poster, "Sponsored", "Advert", kTopLeft, {140, -60}, {240, 66}, 40);
  Label(poster, "Title", "Roll & Jump", kCentre, {0, 300}, {1100, 200}, 160, TextAlign::Center, kGold);
  Label(poster, "Tagline", "Roll, jump and catch every coin!", kCentre, {0, 170}, {1100, 90}, 60);
  GameObject* hero = Picture(poster, "Hero", "player", kCentre, {-260, -120}, {300, 300})->gameObject();
  hero->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  for (int i = 0; i < 5; ++i) {
    const float x = -20.0f + 110.0f * static_cast<float>(i);
    Picture(poster, "Coin", "coin", kCentre, {x, -60.0f - 30.0f * std::sin(0.8f * static_cast<float>(i))}, {90, 90});
  }
  Label(poster, "Play", "Free to play - tap, jump, win!", kCentre, {0, -330}, {1000, 80}, 54, TextAlign::Center,
        kWhite);
  countdown_ = Value(poster, "Countdown", "5", kTopRight, {-90, -90}, {120, 120}, 80, TextAlign::Center, kWhite);
  skip_ = MakeButton(poster, "adSkipButton", "btn_wide", kTopRight, {-330, -90}, {320, 110}, "Skip", 48);
  skip_->AddListener([this] {
    if (service_) service_->Skip();
  });
  skip_->gameObject()->SetActive(false);
}

void HouseAdvertScreen::Update(double secondsLeft, bool skippable) {
  if (!Present()) return;
  // Back (Escape, a phone's back key, the browser's back) is the advert's: it skips it once it
  // may be skipped, as the skip button does, and before that does nothing (the page stays).
  if (engine::Input::BackDown() && !engine::Input::BackUsed()) {
    engine::Input::UseBack();
    if (skippable && service_) {
      service_->Skip();
      return;  // the advert has ended: its objects are gone
    }
  }
  countdown_->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
  skip_->gameObject()->SetActive(skippable);
}

void HouseAdvertScreen::End() {
  if (Present()) {
    root_->GetComponent<HouseAdvertLink>()->screen = nullptr;  // ended on purpose, not lost
    engine::Destroy(root_);
  }
  root_ = nullptr;
  rootHandle_.reset();
  countdown_ = nullptr;
  skip_ = nullptr;
}

void HouseAdvertScreen::Lost() {
  root_ = nullptr;
  rootHandle_.reset();
  if (service_) service_->PresentationLost();
}

}  // namespace content
