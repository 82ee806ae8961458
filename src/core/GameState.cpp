/*
 * Publishes the level's play state as the shared instance and reports its changes on the trace.
 * TraceChange compares currentState with the last state it saw, so several changes between two
 * calls show as one.
 */
#include "core/GameState.h"

#include <array>
#include <string>

#include "engine/Trace.h"

namespace {
// Indexed by the numeric value of PlayState, so the order must match the enum.
constexpr std::array<std::string_view, 9> kStateNames{"Continue", "GameOver", "GoHome", "LastLife", "Pause",
                                                      "Play",     "Restart",  "Wait",   "Winner"};
}  // namespace

void GameState::Awake() {
  GameStateInstance = this;
  currentState = PlayState::Wait;
  traced_ = currentState;
}

void GameState::OnDestroy() {
  // Another instance may have registered since; its pointer must stay.
  if (GameStateInstance == this) GameStateInstance = nullptr;
}

std::string_view GameState::Name(PlayState s) {
  const auto i = static_cast<size_t>(s);
  return i < kStateNames.size() ? kStateNames[i] : "Unknown";
}

std::string_view GameState::Name(EnemyTag t) { return kEnemyTagNames[static_cast<size_t>(t)]; }

bool GameState::IsEnemyTag(std::string_view tag) {
  for (auto name : kEnemyTagNames)
    if (name == tag) return true;
  return false;
}

void GameState::TraceChange() {
  if (currentState == traced_) return;
  if (engine::Trace::Enabled())
    engine::Trace::Event("state " + std::string(Name(traced_)) + "->" + std::string(Name(currentState)));
  traced_ = currentState;
}
