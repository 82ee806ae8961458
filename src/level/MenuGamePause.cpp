// The pause/game-over board, the continue offer and the clean-up of passed objects.
#include <string>

#include "core/ConfigLevel.h"
#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"

namespace {
platform::PreferenceStore& Store() { return platform::PreferenceStore::Instance(); }
}  // namespace

void MenuGame::ShowScores(engine::TextLabel* scoreLabel, engine::TextLabel* bestLabel) const {
  SetLabel(scoreLabel, GameLanguage::Format(GameLanguage::LocalizedText("Score: {0}"), currentScore));
  SetLabel(bestLabel, GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"), bestScore));
}

void MenuGame::UpdateScore() {
  currentScore = currentDistance * (coinNumber + currentCrow);
  Store().SetInt(keys::CurrentScore, currentScore);
  bestScore = Store().GetInt(keys::BestScore, bestScore);
  if (currentScore > bestScore) {
    Store().SetInt(keys::BestScore, currentScore);
    bestScore = Store().GetInt(keys::BestScore);
  }
}

void MenuGame::MenuPauseOrGameOver(PlayState currentState) {
  menuPauseOrGameOverOpened = true;
  Show(pauseGameOverBoard, true);
  Show(continueBoard, false);
  GameState::GameStateInstance->currentState = currentState;
  coinNumber = Store().GetInt(keys::CurrentCoin);
  currentCrow = Store().GetInt(keys::CurrentCrow);
  SetLabel(pgCurrentCrow, "+" + std::to_string(currentCrow));
  UpdateScore();
  SetLabel(pgTmCoin, "+" + std::to_string(coinNumber));
  SetLabel(pgTmDistance, std::to_string(currentDistance));
  ShowScores(pgCurrentScore, pgBestScore);
  Show(pgTmGameStatus, true);
  if (currentState == PlayState::Pause) {
    SetLabel(pgTmGameStatus, std::string(GameLanguage::LocalizedText(txtPause)));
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
}

void MenuGame::GotoActionAfterPause(PlayState currentState) {
  menuPauseOrGameOverOpened = false;
  GameState::GameStateInstance->currentState = currentState;
  switch (currentState) {
    case PlayState::GoHome:
      SaveProgressScore();
      engine::SceneManager::LoadScene("Scene0");
      break;
    case PlayState::Restart:
      SaveProgressScore();
      engine::SceneManager::LoadScene("Scene1");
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
  menuContinueOpened = true;
  Show(continueBoard, true);
}

void MenuGame::GotoContinue(PlayState currentState) {
  menuContinueOpened = false;
  lifeNumber = Store().GetInt(keys::LifeNumber) - 1;
  Store().SetInt(keys::LifeNumber, lifeNumber);
  RefreshLifeNumberCoin();
  engine::Scene* scene = gameObject()->scene();
  for (const char* tag : {"Bullet", "CrowFly", "CrowIdle"}) {
    scene->FindGameObjectsWithTag(tag, scratch_);
    ClearOldActiveItem(scratch_);
  }
  const engine::Vector3 at = pfPlayer->transform.position();
  xPosPlayer = at.x - restartPosContinue;
  pfPlayer->transform.SetPosition({xPosPlayer, 1, 0});
  readyTimer = platform::Clock::Now() + platform::TimeSpan::FromSeconds(ConfigLevel::ConfigInstance->readyTimerInterval);
  GameState::GameStateInstance->currentState = currentState;
}

void MenuGame::ClearOldActiveItem(const std::vector<engine::GameObject*>& activeItems) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  xPosLeftBorderCamera = cam->transform().position().x - halfCameraWidth;
  for (engine::GameObject* o : activeItems)
    if (o->transform.position().x < xPosLeftBorderCamera) o->SetActive(false);
}

void MenuGame::OnFocusLost() {
  if (GameState::GameStateInstance && GameState::GameStateInstance->currentState == PlayState::Play)
    MenuPauseOrGameOver(PlayState::Pause);
}
