#include "content/LevelHud.h"

#include <string>

#include "content/RecordNotice.h"
#include "content/Widgets.h"
#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"

using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using namespace content::widgets;

namespace content {

namespace {

// The level's boards dim the world less than the menus' overlays, so the player still sees
// where the run stopped, and carry bigger titles.
constexpr BoardLook kLevelBoard{.shade = 0.45f, .titleSize = 76, .titleY = -90, .titleHeight = 110, .titleInset = 140};
constexpr Vector2 kBoardSize{900, 700};

// A board's row of buttons along its bottom, centred as a group whichever are shown.
engine::RowLayout* ButtonRow(GameObject* panel, float y) {
  auto* row = Node(panel, "Buttons", kCentre, {0, y}, {kBoardSize.x, 150})->AddComponent<engine::RowLayout>();
  row->spacing = 60;
  return row;
}

// One line of a result board: an icon and its number.
engine::TextLabel* ResultRow(GameObject* panel, const char* name, const char* icon, float y) {
  Picture(panel, "Icon", icon, kCentre, {-250, y}, {80, 80});
  return Value(panel, name, "0", kCentre, {-30, y}, {360, 80}, 56, TextAlign::Left, kInk, false);
}

// The level's result as both result boards show it.
MenuGame::ResultWidgets ResultLines(GameObject* panel) {
  MenuGame::ResultWidgets w;
  w.tmDistance = ResultRow(panel, "Distance", "ui_distance", 165);
  w.tmCoin = ResultRow(panel, "Coins", "ui_coin", 85);
  w.currentCrow = ResultRow(panel, "Birds", "ui_bird", 5);
  w.currentScore = Label(panel, "Score", "", kCentre, {0, -65}, {780, 56}, 44, TextAlign::Center, kInk, false);
  w.bestScore = Label(panel, "BestScore", "", kCentre, {0, -115}, {780, 50}, 38, TextAlign::Center, kInk, false);
  // Only for a run under an online ticket (MenuGame shows or hides it).
  w.worldScore = Label(panel, "WorldScore", "", kCentre, {0, -160}, {780, 46}, 36, TextAlign::Center, kInk, false);
  // The gift box column, far enough in that a long gift name stays off the panel's frame.
  w.giftBoxHolder = Picture(panel, "GiftBox", "gift1", kCentre, {245, 90}, {180, 180});
  // Its name and the full-slots note at the least size that reads on a phone (12 CSS pixels).
  w.giftBoxName = Label(w.giftBoxHolder->gameObject(), "GiftBoxName", "", kCentre, {0, -115}, {300, 50}, 34,
                        TextAlign::Center, kInk, false);
  w.giftSlotFull = Label(panel, "GiftSlotFull", "Gift slot full", kCentre, {245, 90},
                         {260, 120}, 34, TextAlign::Center, kInk, false)
                       ->gameObject();
  return w;
}

}  // namespace

engine::TextLabel* BuildLevelHud(engine::Scene& scene, MenuGame& menu) {
  GameObject* canvas = scene.CreateObject("Canvas");
  auto* c = canvas->AddComponent<engine::Canvas>();
  c->fitInside = true;
  c->portraitReference = kPortraitReferenceHd;  // the boards near the full width of a tall screen
  AddRecordNotice(canvas);

  // --- HUD: counters along the top. A number's box is taller than its digits, which draw at
  // their full size in it; a number too long for the box's width shrinks instead of spilling
  // over the next icon.
  engine::Image* life = Picture(canvas, "LifeIcon", "ui_life", kTopLeft, {80, -75}, {96, 96});
  life->gameObject()->SetTag(tags::UILife);
  life->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  menu.tmLifeNumber = Value(canvas, "LifeNumber", "0", kTopLeft, {200, -75}, {140, 100}, 58, TextAlign::Left);
  engine::Image* coin = Picture(canvas, "CoinIcon", "ui_coin", kTopLeft, {330, -75}, {96, 96});
  coin->gameObject()->SetTag(tags::UICoin);
  coin->gameObject()->AddComponent<engine::Animator>(engine::AnimatorStyle::Pulse);
  menu.tmCoin = Value(canvas, "CoinNumber", "0", kTopLeft, {450, -75}, {160, 100}, 58, TextAlign::Left);
  Picture(canvas, "DistanceIcon", "ui_distance", kTopLeft, {600, -75}, {96, 96});
  menu.tmDistance = Value(canvas, "Distance", "0", kTopLeft, {760, -75}, {200, 100}, 58, TextAlign::Left);

  // The level's progress and zone: right of the counters on a wide screen, on a line of their
  // own under them on a tall one, where the counters take the width.
  GameObject* progress = Node(canvas, "ProgressGroup", kTop, {0, 0}, {1160, 200}, kTop);
  GameObject* progressNode = Node(progress, "Progress", kTop, {0, -60}, {560, 40});
  menu.progressIndicator = progressNode->AddComponent<engine::Slider>();
  menu.tmProgress = Value(progress, "ProgressPercent", "0%", kTop, {370, -60}, {160, 80}, 44, TextAlign::Left);
  Label(progress, "ZoneCaption", "Zone", kTop, {-70, -120}, {160, 60}, 36, TextAlign::Right);
  engine::TextLabel* zone = Value(progress, "ZoneNumber", "1", kTop, {65, -120}, {100, 70}, 36, TextAlign::Left);
  canvas->AddComponent<engine::OrientationLayout>()->SetArrange([progress](bool portrait) {
    progress->GetComponent<engine::RectTransform>()->anchoredPosition = portrait ? Vector2{-60, -140} : Vector2{200, 0};
  });

  menu.pauseButton = MakeButton(canvas, "pauseButton", "btn_pause", kTopRight, {-95, -90}, {140, 140});

  // --- ready countdown
  menu.tmReadyGo = Label(canvas, "ReadyGo", "READY", kCentre, {0, 210}, {1000, 140}, 96,
                         TextAlign::Center, kGold);
  // Over it, shown and hidden with it: which level this is ("LEVEL 4", a term of the text table).
  Label(menu.tmReadyGo->gameObject(), "LevelTitle", "LEVEL " + std::to_string(menu.levelNumber), kCentre, {0, 125},
        {800, 100}, 64);
  menu.tmReadyCounter = Value(canvas, "ReadyCounter", "3", kCentre, {0, 20}, {400, 400}, 240);

  // --- continue board
  GameObject* cont = Board(canvas, "continueBoard", "Continue?", kBoardSize, nullptr, kLevelBoard);
  menu.continueBoard = cont->parent();
  Label(cont, "Offer", "Spend one life to keep going", kCentre, {0, 60}, {780, 90}, 48,
        TextAlign::Center, kInk, false);
  Picture(cont, "Heart", "ui_life", kCentre, {0, -50}, {120, 120});
  engine::RowLayout* continueRow = ButtonRow(cont, -220);
  menu.continueButton =
      MakeButton(continueRow->gameObject(), "continueButton", "btn_wide", kCentre, {0, 0}, {420, 140}, "Continue");
  continueRow->Arrange();
  menu.closeButton = MakeButton(cont, "closeButton", "btn_close", kTopRight, {-40, -40}, {120, 120});

  // --- pause / game-over board
  GameObject* pg = Board(canvas, "pauseGameOverBoard", "Pause", kBoardSize, &menu.pgTmGameStatus, kLevelBoard);
  menu.pauseGameOverBoard = pg->parent();
  menu.pg = ResultLines(pg);
  menu.pgButtonRow = ButtonRow(pg, -265);
  GameObject* pgRow = menu.pgButtonRow->gameObject();
  menu.pgHomeButton = MakeButton(pgRow, "pgHomeButton", "btn_home", kCentre, {0, 0}, {140, 140});
  menu.pgRestartButton = MakeButton(pgRow, "pgRestartButton", "btn_restart", kCentre, {0, 0}, {140, 140});
  menu.pgPlayButton = MakeButton(pgRow, "pgPlayButton", "btn_play", kCentre, {0, 0}, {140, 140});
  menu.pgButtonRow->Arrange();

  // --- winner board
  GameObject* wb = Board(canvas, "winnerBoard", "YOU WIN!", kBoardSize, nullptr, kLevelBoard);
  menu.winnerBoard = wb->parent();
  menu.wb = ResultLines(wb);
  menu.winnerButtonRow = ButtonRow(wb, -265);
  GameObject* winnerRow = menu.winnerButtonRow->gameObject();
  menu.winnerHomeButton = MakeButton(winnerRow, "winnerHomeButton", "btn_home", kCentre, {0, 0}, {140, 140});
  menu.winnerNextButton = MakeButton(winnerRow, "winnerNextButton", "btn_wide", kCentre, {0, 0}, {340, 140}, "NEXT", 60);
  // Wide enough for the longest translation on one line, clear of the panel's frame below.
  menu.wbComingSoon =
      Label(winnerRow, "ComingSoon", "Coming soon", kCentre, {0, 0}, {420, 100}, 44, TextAlign::Center, kInk, false)
          ->gameObject();
  menu.wbComingSoon->SetActive(false);
  menu.winnerButtonRow->Arrange();
  return zone;
}

}  // namespace content
