#include "content/LevelHud.h"

#include "content/RecordNotice.h"

#include <string>
#include <string_view>

#include "content/UiNode.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"
#include "localisation/Localizer.h"

using engine::Color;
using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;

namespace content {

namespace {

constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
constexpr Color kInk{0.22f, 0.16f, 0.35f, 1};      // dark text on the cream boards
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGold{1.0f, 0.84f, 0.25f, 1};


engine::TextLabel* Label(GameObject* parent, const char* name, std::string_view text, Vector2 anchor, Vector2 pos,
                         Vector2 size, float fontSize, TextAlign align = TextAlign::Center, Color color = kWhite,
                         bool outline = true, bool numeric = false) {
  GameObject* o = UiNode(parent, name, anchor, pos, size);
  auto* label = o->AddComponent<engine::TextLabel>();
  label->SetText(std::string(text));  // the English key: the label translates itself
  label->fontSize = fontSize;
  label->align = align;
  label->color = color;
  label->outline = outline;
  Localizer::AddTo(*label, numeric);
  return label;
}

// A label showing a number the level sets (a counter, a percentage): never translated.
engine::TextLabel* Number(GameObject* parent, const char* name, std::string_view digits, Vector2 anchor, Vector2 pos,
                          Vector2 size, float fontSize, TextAlign align = TextAlign::Center, Color color = kWhite,
                          bool outline = true) {
  return Label(parent, name, digits, anchor, pos, size, fontSize, align, color, outline, true);
}

engine::Image* Picture(GameObject* parent, const char* name, const char* sprite, Vector2 anchor, Vector2 pos,
                       Vector2 size) {
  GameObject* o = UiNode(parent, name, anchor, pos, size);
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = sprite;
  return image;
}

engine::Button* MakeButton(GameObject* parent, const char* name, const char* sprite, Vector2 anchor, Vector2 pos,
                           Vector2 size, const char* caption = nullptr) {
  engine::Image* image = Picture(parent, name, sprite, anchor, pos, size);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  if (caption)
    Label(image->gameObject(), "Caption", caption, kCentre, {0, 6}, {size.x - 40, size.y - 40},
          52);
  return button;
}

GameObject* Board(GameObject* canvas, const char* name, const char* title, engine::TextLabel** titleLabel = nullptr) {
  GameObject* dim = UiNode(canvas, name, kCentre, {0, 0}, {0, 0});
  dim->GetComponent<engine::RectTransform>()->stretch = true;
  dim->AddComponent<engine::Image>()->color = {0.05f, 0.04f, 0.12f, 0.45f};  // shade the world behind
  engine::Image* panel = Picture(dim, "Panel", "panel", kCentre, {0, 0}, {900, 700});
  engine::TextLabel* t = Label(panel->gameObject(), "Title", title, kTop, {0, -90},
                               {760, 110}, 76, TextAlign::Center, kGold);
  if (titleLabel) *titleLabel = t;
  return panel->gameObject();
}

// One line of a result board: an icon and its number.
engine::TextLabel* ResultRow(GameObject* panel, const char* name, const char* icon, float y) {
  Picture(panel, "Icon", icon, kCentre, {-250, y}, {80, 80});
  return Number(panel, name, "0", kCentre, {-30, y}, {360, 80}, 56, TextAlign::Left, kInk, false);
}

// The level's result as both result boards show it.
MenuGame::ResultWidgets ResultLines(GameObject* panel) {
  MenuGame::ResultWidgets w;
  w.tmDistance = ResultRow(panel, "Distance", "ui_distance", 150);
  w.tmCoin = ResultRow(panel, "Coins", "ui_coin", 60);
  w.currentCrow = ResultRow(panel, "Birds", "ui_bird", -30);
  w.currentScore = Label(panel, "Score", "", kCentre, {0, -110}, {780, 60}, 44, TextAlign::Center, kInk, false);
  w.bestScore = Label(panel, "BestScore", "", kCentre, {0, -165}, {780, 60}, 40, TextAlign::Center, kInk, false);
  w.giftBoxHolder = Picture(panel, "GiftBox", "gift1", kCentre, {270, 90}, {180, 180});
  w.giftBoxName = Label(w.giftBoxHolder->gameObject(), "GiftBoxName", "", kCentre, {0, -115}, {300, 50}, 32,
                        TextAlign::Center, kInk, false);
  w.giftSlotFull = Label(panel, "GiftSlotFull", "Gift slot full", kCentre, {270, 90},
                         {260, 120}, 32, TextAlign::Center, kInk, false)
                       ->gameObject();
  return w;
}

}  // namespace

engine::TextLabel* BuildLevelHud(engine::Scene& scene, MenuGame& menu) {
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->fitInside = true;
  AddRecordNotice(canvas);

  // --- HUD: counters along the top
  engine::Image* life = Picture(canvas, "LifeIcon", "ui_life", kTopLeft, {80, -75}, {96, 96});
  life->gameObject()->SetTag(tags::UILife);
  life->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  menu.tmLifeNumber = Number(canvas, "LifeNumber", "0", kTopLeft, {200, -75}, {140, 80}, 58, TextAlign::Left);
  engine::Image* coin = Picture(canvas, "CoinIcon", "ui_coin", kTopLeft, {330, -75}, {96, 96});
  coin->gameObject()->SetTag(tags::UICoin);
  coin->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  menu.tmCoin = Number(canvas, "CoinNumber", "0", kTopLeft, {450, -75}, {160, 80}, 58, TextAlign::Left);
  Picture(canvas, "DistanceIcon", "ui_distance", kTopLeft, {600, -75}, {96, 96});
  menu.tmDistance = Number(canvas, "Distance", "0", kTopLeft, {760, -75}, {200, 80}, 58, TextAlign::Left);

  GameObject* progressNode = UiNode(canvas, "Progress", kTop, {200, -60}, {560, 40});
  menu.progressIndicator = progressNode->AddComponent<engine::Slider>();
  menu.tmProgress = Number(canvas, "ProgressPercent", "0%", kTop, {570, -60}, {160, 60}, 44, TextAlign::Left);
  Label(canvas, "ZoneCaption", "Zone", kTop, {130, -120}, {160, 50}, 36, TextAlign::Right);
  engine::TextLabel* zone = Number(canvas, "ZoneNumber", "1", kTop, {265, -120}, {100, 50}, 36, TextAlign::Left);

  menu.pauseButton = MakeButton(canvas, "pauseButton", "btn_pause", kTopRight, {-95, -90}, {140, 140});

  // --- ready countdown
  menu.tmReadyGo = Label(canvas, "ReadyGo", "READY", kCentre, {0, 210}, {1000, 140}, 96,
                         TextAlign::Center, kGold);
  menu.tmReadyCounter = Number(canvas, "ReadyCounter", "3", kCentre, {0, 20}, {400, 300}, 240);

  // --- continue board
  GameObject* cont = Board(canvas, "continueBoard", "Continue?");
  menu.continueBoard = cont->parent();
  Label(cont, "Offer", "Spend one life to keep going", kCentre, {0, 60}, {780, 90}, 48,
        TextAlign::Center, kInk, false);
  Picture(cont, "Heart", "ui_life", kCentre, {0, -50}, {120, 120});
  menu.continueButton = MakeButton(cont, "continueButton", "btn_wide", kCentre, {0, -220}, {420, 140}, "Continue");
  menu.closeButton = MakeButton(cont, "closeButton", "btn_close", kTopRight, {-40, -40}, {120, 120});

  // --- pause / game-over board
  GameObject* pg = Board(canvas, "pauseGameOverBoard", "Pause", &menu.pgTmGameStatus);
  menu.pauseGameOverBoard = pg->parent();
  menu.pg = ResultLines(pg);
  menu.pgHomeButton = MakeButton(pg, "pgHomeButton", "btn_home", kCentre, {-200, -265}, {140, 140});
  menu.pgRestartButton = MakeButton(pg, "pgRestartButton", "btn_restart", kCentre, {0, -265}, {140, 140});
  menu.pgPlayButton = MakeButton(pg, "pgPlayButton", "btn_play", kCentre, {200, -265}, {140, 140});

  // --- winner board
  GameObject* wb = Board(canvas, "winnerBoard", "YOU WIN!");
  menu.winnerBoard = wb->parent();
  menu.wb = ResultLines(wb);
  menu.winnerHomeButton = MakeButton(wb, "winnerHomeButton", "btn_home", kCentre, {0, -265}, {140, 140});
  return zone;
}

}  // namespace content
