#pragma once
// The level controller: the ready countdown, distance and progress, the HUD, the pause,
// game-over and continue boards, the finish gate and the win.
// MenuGame.cpp holds the set-up, the per-frame work and the countdown; MenuGamePause.cpp the
// boards and the continue; MenuGameCompletion.cpp the gate, the win and what follows it.
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/LevelRun.h"
#include "core/RunLog.h"
#include "core/RunTicketWait.h"
#include "engine/Component.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class RowLayout;
class Slider;
class TextLabel;
}  // namespace engine
struct ZoneInfo;

class MenuGame : public engine::ComponentBase<MenuGame> {
 public:
  struct GiftBoxItem {
    int giftBoxNumber = 0;
    std::string giftBoxImage;  // sprite name of the box's picture (core/Economy.h)
    int giftChance = 0;        // the row matches a draw r (0..99) when r < giftChance
  };
  // Tags of the passed objects a continue clears away.
  enum class prefabTagName { Bullet = 0, CrowFly = 1, CrowIdle = 2 };

  std::string txtYouWin = "YOU WIN!";
  std::string txtPause = "Pause";
  std::string txtProgress = "Progress";
  std::string txtReady = "READY";  // beside the countdown's number
  std::string txtGo = "GO!";       // where "READY" stood, for a moment as play begins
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
  // The level's result as a result board shows it. The pause/game-over board's is `pg` and the
  // winner board's `wb`, so `pg.tmCoin` is that board's coin line ("pgTmCoin") and
  // `wb.currentScore` the winner board's score line ("wbCurrentScore").
  struct ResultWidgets {
    engine::TextLabel* tmDistance = nullptr;
    engine::TextLabel* tmCoin = nullptr;
    engine::TextLabel* currentCrow = nullptr;   // birds caught
    engine::TextLabel* currentScore = nullptr;  // "Score: {0}"
    engine::TextLabel* bestScore = nullptr;     // "Best Score: {0}"
    // "World score: {0}": what the online board ranks of the run (its score up to the first
    // life it lost), shown only for a run played under an online ticket.
    engine::TextLabel* worldScore = nullptr;
    engine::Image* giftBoxHolder = nullptr;     // the picture of the gift box won
    engine::TextLabel* giftBoxName = nullptr;   // under the picture (shown and hidden with it)
    engine::GameObject* giftSlotFull = nullptr; // the notice that every gift slot is full
  };

  engine::TextLabel* pgTmGameStatus = nullptr;
  engine::Button* pgHomeButton = nullptr;
  engine::Button* pgRestartButton = nullptr;
  engine::Button* pgPlayButton = nullptr;
  engine::RowLayout* pgButtonRow = nullptr;  // holds the three above, centred as a group
  engine::GameObject* pauseGameOverBoard = nullptr;
  ResultWidgets pg;
  int currentScore = 0;
  int bestScore = 0;
  int currentCrow = 0;
  engine::Button* pauseButton = nullptr;
  bool menuPauseOrGameOverOpened = false;
  ResultWidgets wb;
  engine::Button* winnerHomeButton = nullptr;
  // Beside it: the next level, or "Coming soon" in its place after the last level there is.
  engine::Button* winnerNextButton = nullptr;
  engine::GameObject* wbComingSoon = nullptr;
  engine::RowLayout* winnerButtonRow = nullptr;  // holds the three above, centred as a group
  engine::GameObject* winnerBoard = nullptr;
  bool menuWinnerBoard = false;
  engine::GameObject* pfGate = nullptr;
  engine::GameObject* pfPlayer = nullptr;
  int lifeNumber = 0;
  int coinNumber = 0;
  float timer = 0;
  int timeDistance = 10;
  int currentDistance = 0;
  bool menuContinueOpened = false;
  float xPosPlayer = 0;
  float xPosLeftBorderCamera = 0;  // where shots left behind are cleared: a 4:3 view's left edge
  // Physics steps left of the ready countdown: counted in steps, not read off the wall clock,
  // so play begins at the same step at every frame rate.
  int readyStepsLeft = 0;
  float restartPosContinue = 40;
  int lastZone = 0;
  const ZoneInfo* getLastZone = nullptr;
  engine::AudioSource* audioWinner = nullptr;
  std::string leaderBoardId;
  std::vector<GiftBoxItem> totalGiftBox;
  bool resetGiftBox = false;
  int levelNumber = 1;  // which level this scene plays (its scene is "Scene" and this number)

  void Start() override;
  // What decides the run, step by step: the countdown, the play time, the finish line, the
  // replayed presses. Update shows it.
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override { LevelRun::ClearScoreSource(this); }

  // The score the run has made so far: distance (whole seconds of play) x (coins + birds).
  int RunScore() const;
  // (Re)starts the ready countdown.
  void StartCountdown();
  // A replay's press, made now if the state allows it (see core/LevelRun.h).
  bool ApplyReplayedPress(RunAction action);
  // Watching a replay: the pause button holds the steps (and shows "Pause") or lets them go on.
  void HoldReplay(bool held);

  // Level run
  void ReadyCountDown();  // the countdown's number and sounds (the steps count it down)
  void BeginPlay();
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
  // The winner board's NEXT: saves the progress as going home does, then opens the next level
  // through the loading scene.
  void GotoNextLevel();
  void GetGiftBox();
  void SaveProgressScore();
  void SaveToGameCenter();

  // The box a draw of r (0..99) gives: the last row with r < giftChance, else box 1.
  static int DrawGiftBox(const std::vector<GiftBoxItem>& table, int r);
  // The progress label for a character at x in a level whose last zone ends at `end` ("45%").
  static std::string ProgressText(float x, float end);

 private:
  // The back key or the browser's back button (see the .cpp).
  void HandleBack();
  void UpdateScore();  // the score update shared by the boards
  // The localised score and best-score lines of a board.
  void ShowScores(const ResultWidgets& board) const;
  static void SetLabel(engine::TextLabel* label, const std::string& text);  // skips a missing label
  // Shows or hides a board, tracing "board NAME open" / "board NAME close" when that changes it.
  static void ShowBoard(engine::GameObject* board, bool on);
  // The first x from `from` towards `to` with ground under it (`to` when there is none).
  float GroundFrom(float from, float to) const;
  std::vector<engine::GameObject*> scratch_;  // reused by the per-frame clean-up
  int countdownSecondShown_ = -1;  // the number last shown, so each new one beeps once
  float goHidesAt_ = -1;           // game time at which "GO!" goes; -1 when not shown
  // A restart asks for the next run's online ticket before it builds the level again (the board
  // stays up meanwhile, its buttons taking nothing), as the loading scene does before a level.
  RunTicketWait restartTicket_;
};
