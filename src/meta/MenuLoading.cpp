#include "meta/MenuLoading.h"

#include <chrono>
#include <string>

#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "platform/GameServices.h"
#include "platform/PreferenceStore.h"

namespace {
// The wait for a ticket is the player's (and the network's) time, not game time: a headless run
// plays many frames a millisecond.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void MenuLoading::Start() {
  levelNumber = platform::PreferenceStore::Instance().GetInt(keys::LevelNumber);
  LevelRun::SetNextSeed(std::nullopt);
  waiting_ = std::make_shared<bool>(true);
  askedAt_ = WallSeconds();
  const bool asked = platform::GameServices::Instance().RequestTicket(
      levelNumber, [waiting = waiting_, this](std::optional<platform::GameServices::RunTicket> ticket) {
        if (!*waiting) return;  // too late: the level already plays on its own seed
        if (ticket) LevelRun::SetNextTicket(ticket->runId, ticket->seed, ticket->ticket);
        Open();
      });
  if (!asked) Open();
}

void MenuLoading::Update() {
  if (!opened_ && WallSeconds() - askedAt_ >= kTicketWaitSeconds) Open();
}

void MenuLoading::Open() {
  if (opened_) return;
  opened_ = true;
  *waiting_ = false;
  // A number with no level scene ("Scene-1", "Scene7") is sent home by the scene manager.
  engine::SceneManager::LoadScene(scenes::Level(levelNumber));
}
