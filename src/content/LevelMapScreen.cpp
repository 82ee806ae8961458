#include "content/LevelMapScreen.h"

#include <string>

#include "content/Widgets.h"
#include "core/LevelProgress.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "meta/LevelMap.h"
#include "meta/MenuHome.h"
#include "meta/MenuOverlays.h"

using engine::GameObject;
using engine::TextAlign;
using engine::Vector2;
using namespace content::widgets;

namespace content {

namespace {

// Inside the panel's frame: two rows of five cards on a wide screen, four rows of three (the
// last one centred) on an upright one.
constexpr Vector2 kPanel{1500, 1080}, kTallPanel{1100, 1960};
constexpr Vector2 kCard{240, 370};
constexpr Vector2 kStep{268, 392}, kTallStep{300, 380};
// The cards' middle, under the title.
constexpr float kGridY = -45, kTallGridY = -20;

// Where the card of the level with index i (0-based) stands among `columns` a line.
Vector2 CardPlace(int i, int columns, Vector2 step) {
  const int lines = (levels::kLevelCount + columns - 1) / columns;
  const int line = i / columns;
  const int inLine = line + 1 < lines ? columns : levels::kLevelCount - line * columns;
  return {step.x * (static_cast<float>(i % columns) - static_cast<float>(inLine - 1) / 2),
          step.y * (static_cast<float>(lines - 1) / 2 - static_cast<float>(line))};
}

void Arrange(GameObject* panel, GameObject* grid, LevelMap& map, bool portrait) {
  ResizeBoard(panel, portrait ? kTallPanel : kPanel);
  const int columns = portrait ? 3 : 5;
  const Vector2 step = portrait ? kTallStep : kStep;
  auto* area = grid->GetComponent<engine::RectTransform>();
  area->anchoredPosition.y = portrait ? kTallGridY : kGridY;
  area->sizeDelta = {step.x * static_cast<float>(columns), step.y * static_cast<float>((levels::kLevelCount + columns - 1) / columns)};
  for (size_t i = 0; i < map.levelButtons.size(); ++i)
    map.levelButtons[i].button->GetComponent<engine::RectTransform>()->anchoredPosition =
        CardPlace(static_cast<int>(i), columns, step);
  map.Select(map.selected);  // the frame follows its card
}

LevelMap::LevelButton LevelCard(GameObject* grid, int level) {
  LevelMap::LevelButton b;
  b.levelNumber = level;
  const std::string name = "level" + std::to_string(level);
  b.button = MakeButton(grid, name.c_str(), "shop_card", kCentre, CardPlace(level - 1, 5, kStep), kCard);
  b.button->GetComponent<engine::Image>()->preserveAspect = false;
  GameObject* card = b.button->gameObject();
  // From the top: the level ("LEVEL 3" is a term of its own in the text table, number and all),
  // its lock, star or play mark, its state and its best score, all above the card's lower edge.
  // Every text is big enough to read on a phone held in landscape.
  Label(card, "Title", "LEVEL " + std::to_string(level), kTop, {0, -46}, {224, 60}, 42, TextAlign::Center, kInk, false);
  b.imgLock = Picture(card, "Lock", "ui_lock", kTop, {0, -124}, {80, 80})->gameObject();
  b.imgWon = Picture(card, "Won", "ui_star", kTop, {0, -124}, {80, 80})->gameObject();
  b.imgPlay = Picture(card, "Play", "btn_play", kTop, {0, -124}, {80, 80})->gameObject();
  b.tmState = Label(card, "LevelState", "", kTop, {0, -222}, {228, 110}, 40, TextAlign::Center, kInk, false);
  b.tmState->wordWrap = true;  // "Coming soon" on two lines rather than smaller
  // The best score, shown once there is one: a trophy and the number.
  b.bestScore = Node(card, "Best", kTop, {0, -318}, {224, 60});
  Picture(b.bestScore, "Trophy", "ui_trophy", kCentre, {-80, 0}, {52, 52});
  b.tmBestScore = Value(b.bestScore, "Number", "0", kCentre, {28, 0}, {160, 56}, 40, TextAlign::Left, kInk, false);
  return b;
}

}  // namespace

void BuildLevelMap(GameObject* canvas, engine::Button* opener, MenuHome& home, MenuOverlays& overlays) {
  GameObject* panel = Board(canvas, "LevelMapOverlay", "Level", kPanel);
  engine::Button* close = MakeButton(panel, "closeOverlay", "btn_close", kTopRight, {-80, -80}, {120, 120});
  overlays.overlays.push_back({opener, panel->parent(), close});

  // On the home screen's controller, which is always live: the buttons work (and the map reads
  // the record) from the first frame, open or not.
  auto* map = home.gameObject()->AddComponent<LevelMap>();
  map->home = &home;
  map->overlay = panel->parent();
  GameObject* grid = Node(panel, "Levels", kCentre, {0, kGridY}, {kStep.x * 5, kStep.y * 2});
  // Behind the cards, and larger: the frame round the level that Enter plays.
  engine::Image* frame = Picture(grid, "Selection", "ui_select", kCentre, {0, 0}, kCard + Vector2{28, 28});
  frame->preserveAspect = false;
  map->selection = frame->gameObject();
  for (int level = 1; level <= levels::kLevelCount; ++level) map->levelButtons.push_back(LevelCard(grid, level));
  panel->AddComponent<engine::OrientationLayout>()->SetArrange(
      [panel, grid, map](bool portrait) { Arrange(panel, grid, *map, portrait); });
}

}  // namespace content
