#include "level/MenuGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/PlayerMovement.h"
#include "core/ConfigLevel.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "level/LevelScore.h"
#include "platform/Log.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"
#include "world/ZoneManager.h"

using engine::Show;

namespace {
// Physics steps in a second of game time (each step lasts engine::Time::kFixedDeltaTime).
constexpr int kStepsPerSecond = 50;
}  // namespace

void MenuGame::SetLabel(engine::TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);  // an unchanged text costs nothing
}

void MenuGame::Start() {
  Store().SetInt(keys::RewardGiftBox, 0);
  resetGiftBox = false;
  StartCountdown();
  engine::Time::SetStepsHeld(false);
  LevelRun::SetPressApplier([this](RunAction action) { return ApplyReplayedPress(action); });
  LevelRun::SetScoreSource(this, [this] { return static_cast<int64_t>(RunScore()); });
  Show(tmReadyGo, false);
  Show(tmReadyCounter, false);

  // The presses that change what the run does go into its log (core/LevelRun.h). In a replay
  // the log makes them, and the viewer's own presses on those boards do nothing.
  continueButton->AddListener([this] {
    if (LevelRun::Replaying()) return;
    LevelRun::Press(RunAction::Continue);
    GotoContinue(PlayState::Wait);
  });
  closeButton->AddListener([this] {
    if (LevelRun::Replaying()) return;
    LevelRun::Press(RunAction::GiveUp);
    MenuPauseOrGameOver(PlayState::GameOver);
  });
  pauseButton->AddListener([this] {
    if (LevelRun::Replaying()) return HoldReplay(!engine::Time::stepsHeld());
    LevelRun::Press(RunAction::Pause);
    MenuPauseOrGameOver(PlayState::Pause);
  });
  pgPlayButton->AddListener([this] {
    if (LevelRun::Replaying()) return;
    LevelRun::Press(RunAction::Resume);
    GotoActionAfterPause(PlayState::Play);
  });
  pgHomeButton->AddListener([this] { GotoActionAfterPause(PlayState::GoHome); });
  pgRestartButton->AddListener([this] { GotoActionAfterPause(PlayState::Restart); });

  for (const ResultWidgets* board : {&pg, &wb}) {
    Show(board->giftSlotFull, false);
    Show(board->giftBoxHolder, false);
  }
  winnerHomeButton->AddListener([this] { GotoActionAfterPause(PlayState::GoHome); });
  if (winnerNextButton) winnerNextButton->AddListener([this] { GotoNextLevel(); });
  Show(winnerHomeButton, false);
  Show(continueBoard, false);
  Show(pauseGameOverBoard, false);
  Show(winnerBoard, false);

  audioWinner = winnerScreen ? winnerScreen->GetComponent<engine::AudioSource>() : nullptr;
  if (audioWinner) {
    audioWinner->ignoreListenerPause = true;
    audioWinner->ignoreListenerVolume = true;
    if (Store().GetInt(keys::Music) == 0) audioWinner->mute = true;
  }

  Store().SetInt(keys::CurrentCoin, 0);
  RefreshLifeNumberCoin();
  Store().SetInt(keys::CurrentCrow, 0);

  if (lifeNumber <= 0) {
    GameState::GameStateInstance->currentState = PlayState::GameOver;
    MenuPauseOrGameOver(PlayState::GameOver);
  }


  lastZone = static_cast<int>(ZoneManager::AllZone.size());
  getLastZone = ZoneManager::LastZone();
  if (!getLastZone) {
    // A level text without a usable row: there is no finish line; the run goes on without one.
    platform::Log::Line("level has no usable zone: no finish line and no progress this run");
  }
  if (progressIndicator) progressIndicator->maxValue = getLastZone ? getLastZone->xPosEndZone : 1.0f;
}

std::string MenuGame::ProgressText(float x, float end) {
  // A level whose last zone ends at 0 is done from the first step: 100%, not a division by 0.
  const double ratio = end != 0 ? static_cast<double>(x) / end : 1.0;
  // "{0:P0}": the ratio in percent, rounded half away from zero, with the percent sign; held to
  // what a label can show when a tiny end makes the ratio huge.
  return std::to_string(std::lround(std::clamp(ratio * 100.0, -1e9, 1e9))) + "%";
}

namespace {
// How long "GO!" stays once play has begun, in seconds of game time.
constexpr float kGoSeconds = 0.8f;

void PlayCue(std::string_view clip) {
  if (const engine::AudioClip* sound = engine::AudioClips::Get(clip)) engine::Audio::PlayOneShot(*sound);
}
}  // namespace

void MenuGame::StartCountdown() {
  readyStepsLeft = ConfigLevel::ConfigInstance->readyTimerInterval * kStepsPerSecond;
}

int MenuGame::RunScore() const {
  return LevelScore(timeDistance * static_cast<int>(std::trunc(timer)), Store().GetInt(keys::CurrentCoin),
                    Store().GetInt(keys::CurrentCrow));
}

void MenuGame::FixedUpdate() {
  const PlayState state = GameState::GameStateInstance->currentState;
  if (state == PlayState::Play) {
    // Whole steps of play, each exactly one physics step long: the distance counts the same
    // seconds at every frame rate.
    timer += engine::Time::fixedDeltaTime();
    ShowLevelCompleted();
    return;
  }
  if (state == PlayState::Wait) {
    if (--readyStepsLeft < kStepsPerSecond) BeginPlay();
    return;
  }
  if (state == PlayState::Winner) return;
  // Shots left behind go while the run stands still (they fly on, and would take the pool's).
  gameObject()->scene()->FindGameObjectsWithTag(tags::Bullet, scratch_);
  ClearOldActiveItem(scratch_);
}

bool MenuGame::ApplyReplayedPress(RunAction action) {
  const PlayState state = GameState::GameStateInstance->currentState;
  // A continue or a give-up answers the hit; the board that offers them opens a moment after it,
  // at a frame, and the press is logged by its step: the state is what must allow it.
  const bool continueOffered = state == PlayState::Continue;
  switch (action) {
    case RunAction::Pause:
      if (state != PlayState::Play) return false;
      MenuPauseOrGameOver(PlayState::Pause);
      return true;
    case RunAction::Resume:
      // A pause with one life left shows the last life's board, whose play button still resumes.
      if (state != PlayState::Pause && !(state == PlayState::LastLife && pgPlayButton && pgPlayButton->gameObject()->activeInHierarchy()))
        return false;
      GotoActionAfterPause(PlayState::Play);
      return true;
    case RunAction::Continue:
      if (!continueOffered) return false;
      GotoContinue(PlayState::Wait);
      return true;
    case RunAction::GiveUp:
      if (!continueOffered) return false;
      MenuPauseOrGameOver(PlayState::GameOver);
      return true;
  }
  return false;
}

void MenuGame::HoldReplay(bool held) {
  // The viewer's pause stops the steps, not the run: the run's own pauses are in its log.
  engine::Time::SetStepsHeld(held);
  if (held) SetLabel(tmReadyGo, std::string(GameLanguage::LocalizedText(txtPause)));
  Show(tmReadyGo, held);
}

// Back in a level never leaves it at once: in play it presses the pause button; on the
// pause or result board it goes home through the board's own home button, which saves the run.
// Every other moment of a level (the countdown, the continue offer) takes it and does nothing.
void MenuGame::HandleBack() {
  if (!engine::Input::BackDown()) return;
  engine::Input::UseBack();
  const PlayState state = GameState::GameStateInstance->currentState;
  if (state == PlayState::Play) {
    pauseButton->Click();  // as a press of it: logged, heard and shown as one
  } else if (menuPauseOrGameOverOpened && pgHomeButton && pgHomeButton->gameObject()->activeInHierarchy()) {
    pgHomeButton->Click();
  }
}

void MenuGame::Update() {
  if (restartTicket_.Waiting()) return restartTicket_.Poll();  // left for a restart: nothing more to show
  if (LevelRun::Replaying() && engine::Input::BackDown()) {
    // The way out of a replay: back (Escape) leaves the level as its home button does.
    engine::Input::UseBack();
    HoldReplay(false);
    GotoActionAfterPause(PlayState::GoHome);
    return;
  }
  HandleBack();
  const PlayState state = GameState::GameStateInstance->currentState;
  if (state != PlayState::Play && state != PlayState::Wait && goHidesAt_ >= 0) {
    Show(tmReadyGo, false);  // a hit or a pause in the first moment of play takes "GO!" away
    goHidesAt_ = -1;
  }
  if (state == PlayState::Play) {
    if (goHidesAt_ >= 0 && engine::Time::time() >= goHidesAt_) {
      Show(tmReadyGo, false);
      goHidesAt_ = -1;
    }
    currentDistance = timeDistance * static_cast<int>(std::trunc(timer));
    SetLabel(tmDistance, std::to_string(currentDistance));
    const float x = pfPlayer->transform.position().x;
    if (progressIndicator) progressIndicator->value = x;
    if (getLastZone) SetLabel(tmProgress, ProgressText(x, getLastZone->xPosEndZone));
    RefreshLifeNumberCoin();
    ShowBoard(continueBoard, false);
    ShowBoard(pauseGameOverBoard, false);
    Show(pauseButton, true);
    return;
  }
  if (state == PlayState::Wait) {
    ReadyCountDown();
    ShowBoard(continueBoard, false);
    ShowBoard(pauseGameOverBoard, false);
    Show(pauseButton, false);
    Show(winnerScreen, false);
    return;
  }
  RefreshLifeNumberCoin();
  Show(pauseButton, false);
  if (state == PlayState::Winner) return;
  Show(winnerScreen, false);
  ShowBoard(winnerBoard, false);

  if (lifeNumber < 2) {
    const PlayState next = lifeNumber == 0 ? PlayState::GameOver : PlayState::LastLife;
    GameState::GameStateInstance->currentState = next;
    if (!menuPauseOrGameOverOpened) MenuPauseOrGameOver(next);
  } else if (!menuContinueOpened && GameState::GameStateInstance->currentState == PlayState::Continue) {
    menuContinueOpened = true;
    DelayOpenContinueMenu(1);
  }
}

void MenuGame::BeginPlay() {
  GameState::GameStateInstance->currentState = PlayState::Play;
  // The number goes and "GO!" takes the place of "READY" for a moment, with the start's sound.
  SetLabel(tmReadyGo, std::string(GameLanguage::LocalizedText(txtGo)));
  Show(tmReadyGo, true);
  Show(tmReadyCounter, false);
  goHidesAt_ = engine::Time::time() + kGoSeconds;
  countdownSecondShown_ = -1;
  PlayCue("go");
  if (auto* rb = pfPlayer->GetComponent<engine::Rigidbody2D>()) rb->SetConstraints(engine::RigidbodyConstraints2D::None);
}

void MenuGame::ReadyCountDown() {
  // The whole seconds left, never the full interval: a countdown of 4 shows 3, 2, 1.
  const int full = ConfigLevel::ConfigInstance->readyTimerInterval * kStepsPerSecond;
  const int second = std::clamp(readyStepsLeft, 0, std::max(full - 1, 0)) / kStepsPerSecond;
  SetLabel(tmReadyCounter, std::to_string(second));
  Show(tmReadyGo, true);
  Show(tmReadyCounter, true);
  if (second != countdownSecondShown_) {
    // A countdown's first frame puts "READY" back where the last one left "GO!".
    if (countdownSecondShown_ < 0) SetLabel(tmReadyGo, std::string(GameLanguage::LocalizedText(txtReady)));
    countdownSecondShown_ = second;
    PlayCue("countdown");
  }
}

void MenuGame::RefreshLifeNumberCoin() {
  lifeNumber = Wallet::Lives();
  SetLabel(tmLifeNumber, std::to_string(lifeNumber));
  coinNumber = Store().GetInt(keys::CurrentCoin);
  SetLabel(tmCoin, std::to_string(coinNumber));
  currentScore = Store().GetInt(keys::CurrentScore);
  currentCrow = Store().GetInt(keys::CurrentCrow);
  bestScore = Store().GetInt(keys::BestScore);
  currentDistance = timeDistance * static_cast<int>(std::trunc(timer));
}
