#include "content/MenuScenes.h"

#include <string>

#include "content/BuildVersion.h"
#include "content/Widgets.h"
#include "core/Economy.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "meta/MenuAbout.h"
#include "meta/MenuGift.h"
#include "meta/MenuLoading.h"

using engine::GameObject;
using engine::TextAlign;
using namespace content::widgets;

namespace content {

namespace {

// The sky with a canvas that fits inside the screen: 1200 reference pixels high, and as wide as
// the page needs (a landscape phone is wider than 4:3, so up to 1600 is always whole there); on
// an upright screen 1200 wide.
GameObject* Backdrop(engine::Scene& scene, float width = 1200) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag(tags::MainCamera);
  camera->AddComponent<engine::Camera>()->backgroundSprite = "sky";
  GameObject* canvas = scene.CreateObject("Canvas");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->referenceResolution = {width, 1200};
  c->fitInside = true;
  c->portraitReference = kPortraitReference;
  return canvas;
}

// "1 h 30 min", "5 min": an unlock time as the gift page lists it, in the player's language
// ("1時間 30分").
std::string Duration(int seconds) {
  const auto hours = [&] { return GameLanguage::Format(GameLanguage::LocalizedText("{0} h"), seconds / 3600); };
  const auto minutes = [&] { return GameLanguage::Format(GameLanguage::LocalizedText("{0} min"), seconds / 60 % 60); };
  if (seconds >= 3600 && seconds % 3600 == 0) return hours();
  if (seconds >= 3600) return hours() + " " + minutes();
  return minutes();
}

}  // namespace

void BuildSceneLoading(engine::Scene& scene) {
  GameObject* canvas = Backdrop(scene);
  Label(canvas, "Loading", "Loading", kCentre, {0, 0}, {900, 140}, 90, TextAlign::Center, kGold);
  scene.CreateObject("MenuLoading")->AddComponent<MenuLoading>();
}

void BuildSceneAbout(engine::Scene& scene) {
  GameObject* canvas = Backdrop(scene);
  GameObject* panel = Board(canvas, "AboutBoard", "Roll & Jump", {1000, 800});
  auto* about = scene.CreateObject("MenuAbout")->AddComponent<MenuAbout>();
  Label(panel, "Blurb", "Roll right, tap to jump, tap again to jump twice.", kCentre, {0, 170}, {880, 110}, 40,
        TextAlign::Center, kInk, false);
  Label(panel, "Blurb2", "Collect coins, catch birds, dodge hazards.", kCentre, {0, 55}, {880, 110}, 40,
        TextAlign::Center, kInk, false);
  Label(panel, "VersionCaption", "Version", kCentre, {0, -30}, {600, 60}, 40, TextAlign::Center, kInk, false);
  about->tmVersion = Value(panel, "Version", "", kCentre, {0, -100}, {820, 70}, 44, TextAlign::Center, kInk, false);
  about->androidVersion = BuildVersion();
  about->iOSVersion = BuildVersion();
  about->menuClose = MakeButton(panel, "menuClose", "btn_close", kTopRight, {-80, -80}, {120, 120});
}

void BuildSceneGift(engine::Scene& scene) {
  // The five boxes side by side, each card inside the panel's frame; on an upright screen in
  // two lines on a taller board.
  GameObject* canvas = Backdrop(scene, 1600);
  constexpr engine::Vector2 kPanel{1560, 940}, kTallPanel{1160, 1640}, kCard{250, 480};
  GameObject* panel = Board(canvas, "GiftBoard", "Gift boxes", kPanel);
  auto* gift = scene.CreateObject("MenuGift")->AddComponent<MenuGift>();
  GameObject* hint = Label(panel, "Hint", "Win a gift box in a level, tap its slot, open it when the time is up.", kTop,
                           {0, -180}, {1240, 110}, 40, TextAlign::Center, kInk, false)
                         ->gameObject();
  constexpr size_t kBoxes = economy::kGiftBoxes.size();
  auto* cards = Node(panel, "Cards", kCentre, {0, -70}, {kPanel.x, kCard.y})->AddComponent<engine::RowLayout>();
  // Spread between the frame's two sides, with room to spare at each end.
  cards->spacing = (kPanel.x - 2 * kPanelFrame - kCard.x - 60) / static_cast<float>(kBoxes - 1) - kCard.x;
  cards->lineSpacing = 40;
  for (const economy::GiftBoxKind& kind : economy::kGiftBoxes) {
    const std::string name = "GiftKind" + std::to_string(kind.number);
    engine::Image* card = Picture(cards->gameObject(), name.c_str(), "shop_card", kCentre, {0, 0}, kCard);
    card->preserveAspect = false;
    GameObject* c = card->gameObject();
    Picture(c, "Box", std::string(kind.picture), kTop, {0, -85}, {130, 130});
    Label(c, "Name", std::string(kind.name), kTop, {0, -210}, {236, 110}, 40, TextAlign::Center, kInk, false);
    // The same ranges as the box's slot card shows: what opening it can grant.
    Picture(c, "Heart", "ui_life", kTop, {-92, -300}, {44, 44});
    Value(c, "Lives", economy::RangeText(economy::GrantRange(kind.livesFrom, kind.livesTo)), kTop, {30, -300},
          {180, 58}, 40, TextAlign::Left, kInk, false);
    Picture(c, "Coin", "ui_coin", kTop, {-92, -358}, {44, 44});
    Value(c, "Coins", economy::RangeText(economy::GrantRange(kind.coinsFrom, kind.coinsTo)), kTop, {30, -358},
          {180, 58}, 40, TextAlign::Left, kInk, false);
    Localizer::UseLanguageFont(
        *Value(c, "Time", Duration(kind.unlockSeconds), kBottom, {0, 48}, {230, 60}, 40, TextAlign::Center, kGold));
  }
  canvas->AddComponent<engine::OrientationLayout>()->SetArrange([=](bool portrait) {
    ResizeBoard(panel, portrait ? kTallPanel : kPanel);
    auto* hintRect = hint->GetComponent<engine::RectTransform>();
    hintRect->anchoredPosition = {0, portrait ? -250.0f : -180.0f};
    hintRect->sizeDelta = {portrait ? 940.0f : 1240.0f, portrait ? 150.0f : 110.0f};
    cards->perLine = portrait ? 3 : static_cast<int>(kBoxes);
    cards->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition = {0, portrait ? -110.0f : -70.0f};
    cards->Arrange();
  });
  gift->menuClose = MakeButton(panel, "menuClose", "btn_close", kTopRight, {-80, -80}, {120, 120});
}

}  // namespace content
