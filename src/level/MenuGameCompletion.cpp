// The finish gate, the win and the winner board.
#include <string>

#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "level/MenuGame.h"
#include "platform/PreferenceStore.h"
#include "world/ZoneManager.h"

void MenuGame::ShowLevelCompleted() {
  const ZoneInfo* last = ZoneManager::AllZone.find(lastZone);
  if (!last) return;  // no finish line in a level without zones
  const float s = last->xPosStartZone;
  const float e = last->xPosEndZone;
  const engine::Vector3 player = pfPlayer->transform.position();
  if (player.x > s && pfGate) {
    pfGate->transform.SetPosition({s, 0, 100});
    pfGate->SetActive(true);
  }
  if (player.x > e) {
    Show(winnerHomeButton, true);
    Show(pauseButton, false);
    GameState::GameStateInstance->currentState = PlayState::Winner;
    pfPlayer->transform.SetPosition({player.x, 0, player.z});
    if (winnerScreen) {
      winnerScreen->SetActive(true);
      winnerScreen->transform.SetPosition(pfPlayer->transform.position());
    }
    DelayWinnerResult(2);
    if (audioWinner && platform::PreferenceStore::Instance().GetInt(keys::Music) == 1) {
      audioWinner->mute = false;
      audioWinner->Play();
    }
  }
}

void MenuGame::DelayWinnerResult(float sec) {
  StartSequence(sec, [this] {
    if (!menuWinnerBoard) MenuWinnerBoard();
  });
}

void MenuGame::MenuWinnerBoard() {
  menuWinnerBoard = true;
  Show(winnerBoard, true);
  Show(pauseGameOverBoard, false);
  Show(continueBoard, false);
  auto& store = platform::PreferenceStore::Instance();
  coinNumber = store.GetInt(keys::CurrentCoin);
  SetLabel(wbTmCoin, "+" + std::to_string(coinNumber));
  SetLabel(wbTmDistance, std::to_string(currentDistance));
  currentCrow = store.GetInt(keys::CurrentCrow);
  SetLabel(wbCurrentCrow, "+" + std::to_string(currentCrow));
  UpdateScore();
  ShowScores(wbCurrentScore, wbBestScore);
  GetGiftBox();
}

// The gift-box draw, the saving of coins and scores and the leaderboard report arrive with the
// rewards work; until then leaving a level saves nothing more than what play already stored.
void MenuGame::GetGiftBox() {}
void MenuGame::SaveProgressScore() {}
void MenuGame::SaveToGameCenter() {}
