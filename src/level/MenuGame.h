#pragma once
// The level controller: the ready countdown, distance and progress, the HUD, the pause,
// game-over and continue boards, the finish gate and the win.
// MenuGame.cpp holds the set-up, the per-frame work and the countdown; MenuGamePause.cpp the
// boards and the continue; MenuGameCompletion.cpp the gate, the win and what follows it.
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Component.h"
#include "platform/Clock.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Slider;
class TextLabel;
}  // namespace engine
struct ZoneInfo;

class MenuGame : public engine::ComponentBase<MenuGame> {
 public:
  struct GiftBoxItem {
    int giftBoxNumber = 0;
    std::string giftBoxImage;  // sprite name of the box's picture
    int giftChance = 0;        // the row matches a draw r (0..99) when r < giftChance
  };
  // Tags of the passed objects a continue clears away.
  enum class prefabTagName { Bullet = 0, CrowFly = 1, CrowIdle = 2 };

  std::string txtYouWin = "YOU WIN!";
  std::string txtPause = "Pause";
  std::string txtProgress = "Progress";
  engine::TextLabel* tmLifeNumber = nullptr;
  engine::TextLabel* tmCoin = nullptr;
  engine::TextLabel* tmDistance = nullptr;
  engine::TextLabel* tmReadyGo = nullptr;
  engine::TextLabel* tmReadyCounter = nullptr;
  engine::Slider* progressIndicator = nullptr;
  engine::TextLabel* tmProgress = nullptr;
  engine::Button* continueButton = nullptr;
  engine::Button* closeButton = nullptr;
  engine::GameObject* continueBoard = nullptr;
  engine::GameObject* winnerScreen = nullptr;
  engine::TextLabel* pgTmGameStatus = nullptr;
  engine::TextLabel* pgTmDistance = nullptr;
  engine::TextLabel* pgTmCoin = nullptr;
  engine::Button* pgHomeButton = nullptr;
  engine::Button* pgRestartButton = nullptr;
  engine::Button* pgPlayButton = nullptr;
  engine::GameObject* pauseGameOverBoard = nullptr;
  engine::TextLabel* pgCurrentScore = nullptr;
  engine::TextLabel* pgBestScore = nullptr;
  engine::TextLabel* pgCurrentCrow = nullptr;
  engine::GameObject* pgGiftBoxHolder = nullptr;
  engine::GameObject* pgGiftSlotFull = nullptr;
  int currentScore = 0;
  int bestScore = 0;
  int currentCrow = 0;
  engine::Button* pauseButton = nullptr;
  bool menuPauseOrGameOverOpened = false;
  engine::TextLabel* wbCurrentScore = nullptr;
  engine::TextLabel* wbBestScore = nullptr;
  engine::TextLabel* wbTmDistance = nullptr;
  engine::TextLabel* wbTmCoin = nullptr;
  engine::TextLabel* wbCurrentCrow = nullptr;
  engine::Button* winnerHomeButton = nullptr;
  engine::GameObject* winnerBoard = nullptr;
  bool menuWinnerBoard = false;
  engine::GameObject* wbGiftBoxHolder = nullptr;
  engine::GameObject* wbGiftSlotFull = nullptr;
  engine::GameObject* pfGate = nullptr;
  engine::GameObject* pfPlayer = nullptr;
  int lifeNumber = 0;
  int coinNumber = 0;
  float timer = 0;
  int timeDistance = 10;
  int currentDistance = 0;
  bool menuContinueOpened = false;
  float xPosPlayer = 0;
  float xPosLeftBorderCamera = 0;
  float halfCameraWidth = 0;
  platform::DateTime currentTime;
  platform::TimeSpan t;
  platform::DateTime readyTimer;
  float restartPosContinue = 40;
  int lastZone = 0;
  const ZoneInfo* getLastZone = nullptr;
  engine::AudioSource* audioWinner = nullptr;
  std::string leaderBoardId;
  std::vector<GiftBoxItem> totalGiftBox;
  bool resetGiftBox = false;

  void Start() override;
  void Update() override;

  // Level run
  void ReadyCountDown();
  void RefreshLifeNumberCoin();
  // Pause, game over and continue
  void MenuPauseOrGameOver(PlayState currentState);
  void GotoActionAfterPause(PlayState currentState);
  void DelayOpenContinueMenu(float sec);
  void MenuContinue();
  void GotoContinue(PlayState currentState);
  void ClearOldActiveItem(const std::vector<engine::GameObject*>& activeItems);
  // The window lost focus (a phone sent to the background): pause as the pause button does.
  void OnFocusLost() override;
  // Completion
  void ShowLevelCompleted();
  void DelayWinnerResult(float sec);
  void MenuWinnerBoard();
  void GetGiftBox();
  void SaveProgressScore();
  void SaveToGameCenter();

 private:
  void UpdateScore();  // the score update shared by the boards
  // The localised score and best-score lines of a board.
  void ShowScores(engine::TextLabel* scoreLabel, engine::TextLabel* bestLabel) const;
  static void SetLabel(engine::TextLabel* label, const std::string& text);  // skips a missing label
  static void Show(engine::GameObject* o, bool on);
  static void Show(engine::Component* c, bool on);
  std::vector<engine::GameObject*> scratch_;  // reused by the per-frame clean-up
};
