// The finish gate, the win and the winner board.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Economy.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "core/WaitingGiftBox.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"
#include "localisation/GameLanguage.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "world/ZoneManager.h"

using engine::Show;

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
    levels::MarkWon(levelNumber);  // the next level opens now, whatever happens after
    pfPlayer->transform.SetPosition({player.x, 0, player.z});
    // Held there from this very step (the character's own hold begins with the next one).
    if (auto* rb = pfPlayer->GetComponent<engine::Rigidbody2D>()) {
      rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
      rb->SetVelocity({0, 0});
    }
    if (winnerScreen) {
      winnerScreen->SetActive(true);
      winnerScreen->transform.SetPosition(pfPlayer->transform.position());
    }
    DelayWinnerResult(2);
    if (audioWinner && Store().GetInt(keys::Music) == 1) {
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
  ShowBoard(winnerBoard, true);
  ShowBoard(pauseGameOverBoard, false);
  ShowBoard(continueBoard, false);
  coinNumber = Store().GetInt(keys::CurrentCoin);
  SetLabel(wb.tmCoin, "+" + std::to_string(coinNumber));
  SetLabel(wb.tmDistance, std::to_string(currentDistance));
  currentCrow = Store().GetInt(keys::CurrentCrow);
  SetLabel(wb.currentCrow, "+" + std::to_string(currentCrow));
  UpdateScore();
  ShowScores(wb);
  // NEXT while the game has a next level; after the last one, "Coming soon" in its place. A run
  // watched again leads to no other level: neither is shown.
  const bool next = levels::HasText(levelNumber + 1), watching = LevelRun::Replaying();
  Show(winnerNextButton, next && !watching);
  Show(wbComingSoon, !next && !watching);
  if (winnerButtonRow) winnerButtonRow->Arrange();
  GetGiftBox();
}

void MenuGame::GotoNextLevel() {
  menuPauseOrGameOverOpened = false;
  SaveProgressScore();
  Store().SetInt(keys::LevelNumber, levelNumber + 1);
  engine::SceneManager::LoadScene(scenes::Loading);
}

int MenuGame::DrawGiftBox(const std::vector<GiftBoxItem>& table, int r) {
  int m = 0;
  for (const GiftBoxItem& row : table)
    if (r < row.giftChance) m = row.giftBoxNumber;  // the last matching row wins, not the first
  return m == 0 ? 1 : m;
}

void MenuGame::GetGiftBox() {
  if (resetGiftBox) return;  // a level draws at most once
  resetGiftBox = true;
  Store().SetInt(keys::RewardGiftBox, 0);
  auto trace = [](const std::string& what) {
    if (engine::Trace::Enabled()) engine::Trace::Event("gift " + what);
  };
  if (currentScore < 1) {  // a level that scored nothing wins nothing
    trace("0");
    return;
  }
  bool slotFree = false;
  for (int slot = 1; slot <= keys::kSlotCount && !slotFree; ++slot)
    slotFree = Store().GetInt(keys::Slot(keys::SlotGift, slot)) == 0;
  if (!slotFree) {
    for (const ResultWidgets* board : {&pg, &wb}) {
      Show(board->giftSlotFull, true);
      Show(board->giftBoxHolder, false);
    }
    trace("full");
    return;
  }
  const int m = DrawGiftBox(totalGiftBox, engine::Random::Range(0, 100));
  Store().SetInt(keys::RewardGiftBox, m);
  const auto row = std::find_if(totalGiftBox.begin(), totalGiftBox.end(),
                                [m](const GiftBoxItem& item) { return item.giftBoxNumber == m; });
  const std::string picture = row != totalGiftBox.end() ? row->giftBoxImage : std::string();
  const economy::GiftBoxKind* kind = economy::FindGiftBox(m);
  for (const ResultWidgets* board : {&pg, &wb}) {
    if (board->giftBoxHolder) board->giftBoxHolder->sprite = picture;
    if (kind) SetLabel(board->giftBoxName, std::string(GameLanguage::LocalizedText(kind->name)));
    Show(board->giftSlotFull, false);
    Show(board->giftBoxHolder, true);
  }
  platform::Log::Line("winner reward > " + picture + " (Sprite)");
  trace(std::to_string(m));
}

void MenuGame::SaveProgressScore() {
  currentDistance = timeDistance * static_cast<int>(std::trunc(timer));
  if (LevelRun::Replaying()) return;  // watching a run again earns and reports nothing
  // The level's coins reach the wallet only here, when it is left by the home or restart button.
  Wallet::AddCoins(Store().GetInt(keys::CurrentCoin));
  currentCrow = Store().GetInt(keys::CurrentCrow);
  UpdateScore();
  if (engine::Trace::Enabled())
    engine::Trace::Event("save total=" + std::to_string(Store().GetInt(keys::TotalCoin)) +
                         " score=" + std::to_string(currentScore) + " best=" + std::to_string(bestScore));
  SaveToGameCenter();
  LevelRun::Finish(currentScore);
  // A box the board showed goes to its slot now: a restarted level would clear it as it starts.
  PlaceWaitingGiftBox();
}

void MenuGame::SaveToGameCenter() {
  platform::Log::Line("Game Center Start Save");
  const std::string score = "report score=" + std::to_string(currentScore);
  platform::GameServices& services = platform::GameServices::Instance();
  if (!services.IsAuthenticated()) {
    platform::Log::Line("auth failed - no save");
    if (engine::Trace::Enabled()) engine::Trace::Event(score + " skipped");
    return;  // nothing is queued or retried
  }
  if (currentScore < 1) {  // a level left before it scored is no result for the leaderboard
    platform::Log::Line("no score to report");
    if (engine::Trace::Enabled()) engine::Trace::Event(score + " skipped");
    return;
  }
  leaderBoardId = levels::LeaderboardId(levelNumber);  // each level has a board of its own
  // The answer comes on a later frame, perhaps after this scene is gone: it captures no part of it.
  // With the run's log: a board that replays runs ranks only what the replay gives.
  services.ReportRun(currentScore, leaderBoardId, LevelRun::RunId(), RunLogToJson(LevelRun::Log(currentScore)),
                     [score](bool success) {
    platform::Log::Line(success ? "Reported score successfully" : "Failed to report score");
    if (engine::Trace::Enabled()) engine::Trace::Event(score + (success ? " ok" : " failed"));
  });
}
