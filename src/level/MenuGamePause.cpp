// The pause/game-over board, the continue offer and the clean-up of passed objects.
#include <string>
#include <string_view>

#include "actors/PlayerMovement.h"
#include "core/ConfigLevel.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLabel.h"
#include "level/LevelScore.h"
#include "level/MenuGame.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"

using engine::Show;

namespace {
// The object that carries the level's points, and the half-width of a 4:3 view at the lens the
// level is framed with (content/CameraFraming.h: 16 units high, 4:3 wide).
constexpr const char* kRunPointsObject = "RunPoints";
constexpr float kClearHalfWidth = 16.0f * 4 / 3;
}  // namespace

void MenuGame::ShowScores(const ResultWidgets& board) const {
  SetLabel(board.currentScore, GameLanguage::Format(GameLanguage::LocalizedText("Score: {0}"), currentScore));
  SetLabel(board.bestScore, GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"), bestScore));
  // The device's board keeps the whole score; the online board ranks the run up to its first
  // lost life, and the player sees that number beside it.
  const bool online = !LevelRun::RunId().empty();
  Show(board.worldScore, online);
  if (online)
    SetLabel(board.worldScore, GameLanguage::Format(GameLanguage::LocalizedText("World score: {0}"),
                                                    LevelRun::WorldScore(currentScore)));
}

void MenuGame::UpdateScore() {
  currentScore = LevelScore(currentDistance, coinNumber, currentCrow);
  Store().SetInt(keys::CurrentScore, currentScore);
  levels::RecordScore(levelNumber, currentScore);  // the level's own best, beside the best of all
  bestScore = Store().GetInt(keys::BestScore, bestScore);
  if (currentScore > bestScore) {
    Store().SetInt(keys::BestScore, currentScore);
    bestScore = Store().GetInt(keys::BestScore);
  }
}

void MenuGame::ShowBoard(engine::GameObject* board, bool on) {
  if (!board || board->activeSelf() == on) return;
  board->SetActive(on);
  if (engine::Trace::Enabled()) engine::Trace::Event("board " + board->name() + (on ? " open" : " close"));
}

void MenuGame::MenuPauseOrGameOver(PlayState currentState) {
  menuPauseOrGameOverOpened = true;
  ShowBoard(pauseGameOverBoard, true);
  ShowBoard(continueBoard, false);
  GameState::GameStateInstance->currentState = currentState;
  coinNumber = Store().GetInt(keys::CurrentCoin);
  currentCrow = Store().GetInt(keys::CurrentCrow);
  SetLabel(pg.currentCrow, "+" + std::to_string(currentCrow));
  UpdateScore();
  SetLabel(pg.tmCoin, "+" + std::to_string(coinNumber));
  SetLabel(pg.tmDistance, std::to_string(currentDistance));
  ShowScores(pg);
  Show(pgTmGameStatus, true);
  if (currentState == PlayState::Pause) {
    SetLabel(pgTmGameStatus, std::string(GameLanguage::LocalizedText(txtPause)));
    pgButtonRow->Arrange();
    return;  // the board's buttons keep the visibility they have
  }
  if (currentState == PlayState::Winner) {
    SetLabel(pgTmGameStatus, std::string(GameLanguage::LocalizedText(txtYouWin)));
  } else {
    SetLabel(pgTmGameStatus, std::string(GameLanguage::LocalizedText(txtProgress)));
    GetGiftBox();
  }
  Show(pgRestartButton, lifeNumber > 0);
  Show(pgPlayButton, false);
  pgButtonRow->Arrange();  // what is left, centred
}

void MenuGame::GotoActionAfterPause(PlayState currentState) {
  if (restartTicket_.Waiting()) return;  // the run was left already: the board's buttons are done
  menuPauseOrGameOverOpened = false;
  GameState::GameStateInstance->currentState = currentState;
  switch (currentState) {
    case PlayState::GoHome:
      SaveProgressScore();
      engine::SceneManager::LoadScene(scenes::Home);
      break;
    case PlayState::Restart:
      SaveProgressScore();
      if (LevelRun::Replaying()) {
        engine::SceneManager::LoadScene(scenes::Level(levelNumber));
        break;
      }
      // The same level again, under a ticket of its own when the online board gives one in time.
      restartTicket_.Ask(levelNumber, [level = levelNumber] { engine::SceneManager::LoadScene(scenes::Level(level)); });
      break;
    case PlayState::Play:
      Show(pauseButton, true);
      break;
    default:
      break;
  }
}

void MenuGame::DelayOpenContinueMenu(float sec) {
  StartSequence(sec, [this] { MenuContinue(); });
}

void MenuGame::MenuContinue() {
  // A hit already answered (a replay answers at the step the player did) needs no offer.
  if (GameState::GameStateInstance->currentState != PlayState::Continue) return;
  menuContinueOpened = true;
  ShowBoard(continueBoard, true);
}

void MenuGame::GotoContinue(PlayState currentState) {
  menuContinueOpened = false;
  lifeNumber = Wallet::LoseLife();
  RefreshLifeNumberCoin();
  engine::Scene* scene = gameObject()->scene();
  for (std::string_view tag : {tags::Bullet, tags::CrowFly, tags::CrowIdle}) {
    scene->FindGameObjectsWithTag(tag, scratch_);
    ClearOldActiveItem(scratch_);
  }
  const engine::Vector3 at = pfPlayer->transform.position();
  xPosPlayer = GroundFrom(at.x - restartPosContinue, at.x);
  pfPlayer->transform.SetPosition({xPosPlayer, 1, 0});
  StartCountdown();
  GameState::GameStateInstance->currentState = currentState;
}

float MenuGame::GroundFrom(float from, float to) const {
  // Near the level's start there is no ground 40 units back: the character goes to the first
  // ground there is on the way forward (a step of half a unit finds any tile).
  const auto* move = pfPlayer->GetComponent<PlayerMovement>();
  const int ground = move ? move->groundLayer : ~0;
  for (float x = from; x < to; x += 0.5f)
    if (engine::Physics2D::Raycast({x, 1}, {0, -1}, 4, ground)) return x;
  return to;
}

void MenuGame::ClearOldActiveItem(const std::vector<engine::GameObject*>& activeItems) {
  // The left edge of a 4:3 view around the points' object (which stands where the camera's
  // centre does): a world distance from the character, whatever the screen shows.
  const engine::GameObject* points = gameObject()->scene()->Find(kRunPointsObject);
  if (!points) return;
  xPosLeftBorderCamera = points->transform.position().x - kClearHalfWidth;
  for (engine::GameObject* o : activeItems)
    if (o->transform.position().x < xPosLeftBorderCamera) o->SetActive(false);
}

void MenuGame::OnFocusLost() {
  if (LevelRun::Replaying()) return HoldReplay(true);
  if (GameState::GameStateInstance && GameState::GameStateInstance->currentState == PlayState::Play) {
    LevelRun::Press(RunAction::Pause);
    MenuPauseOrGameOver(PlayState::Pause);
  }
}
