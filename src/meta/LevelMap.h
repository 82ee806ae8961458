#pragma once
// The level map, an overlay of the home screen: one button per level ("level1" ... "level10")
// with its number, its state and the player's best score on it. A locked level says "LOCKED",
// a won one "REPLAY", one whose text the game does not have yet "Coming soon"; the next level
// to play stands out in gold with "NEXT" (once all are won, the one START plays again). Pressing an open level plays it through the loading
// scene, as START does. By keys: Left and Right move the selection (it starts on the next
// level), Enter plays it; Escape closes the overlay (the home screen's overlays do that).
// The states are read from the record whenever the map is shown.
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class MenuHome;

class LevelMap : public engine::ComponentBase<LevelMap> {
 public:
  enum class LevelState { ComingSoon, Locked, Open, Next, Won };

  struct LevelButton {
    int levelNumber = 0;
    engine::Button* button = nullptr;  // its Image is the card
    engine::TextLabel* tmState = nullptr;
    engine::GameObject* bestScore = nullptr;  // shown once the level has a best score
    engine::TextLabel* tmBestScore = nullptr;  // its number
    engine::GameObject* imgLock = nullptr;  // shown while locked or coming soon
    engine::GameObject* imgWon = nullptr;   // shown once won
    engine::GameObject* imgPlay = nullptr;  // shown while open and not yet won
    LevelState state = LevelState::Locked;
  };
  std::vector<LevelButton> levelButtons;
  engine::GameObject* overlay = nullptr;     // the map is live while this is shown
  engine::GameObject* selection = nullptr;   // the frame round the level Enter would play
  MenuHome* home = nullptr;
  int selected = 0;  // index into levelButtons

  void Start() override;
  void Update() override;

  // Reads every level's state and best score from the record into its button.
  void Refresh();
  // A level's state for a player whose next level to play is `next`.
  static LevelState StateOf(int level, int next);
  // The English text a state shows ("LOCKED", "NEXT", "REPLAY", "Coming soon"; an open level
  // not yet won that is not the next one says "START").
  static const char* StateText(LevelState state);
  // Puts the selection frame round level button `index` (where that card stands now).
  void Select(int index);

 private:
  bool wasShown_ = false;
};
