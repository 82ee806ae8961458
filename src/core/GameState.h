#pragma once
// The one play state of the running level, shared by every component of the level scene.
// Components read and write `GameState::GameStateInstance->currentState` directly.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/Tags.h"
#include "engine/Component.h"

class GameState : public engine::ComponentBase<GameState> {
 public:
  // The numeric values are part of the game's rules: Continue is the zero value.
  enum class PlayState : int32_t {
    Continue = 0,
    GameOver = 1,
    GoHome = 2,
    LastLife = 3,
    Pause = 4,
    Play = 5,
    Restart = 6,
    Wait = 7,
    Winner = 8,
  };
  // Hazard kinds; their names are the object tags that cost a life on contact.
  enum class EnemyTag : int32_t { AirBullet, Bullet, FireBall, Hammer, Tree, LaserUp, LaserDown, Ring };
  // The names of the EnemyTag values, in their order.
  static constexpr std::array<std::string_view, 8> kEnemyTagNames{
      tags::AirBullet, tags::Bullet, tags::FireBall, tags::Hammer, tags::Tree, tags::LaserUp, tags::LaserDown, tags::Ring};

  static inline GameState* GameStateInstance = nullptr;
  PlayState currentState = PlayState::Wait;

  void Awake() override;
  void OnDestroy() override;
  // Runs first and last in the frame to report state changes on the trace.
  int ExecutionOrder() const override { return -900; }
  void Update() override { TraceChange(); }
  void LateUpdate() override { TraceChange(); }
  void FixedUpdate() override { TraceChange(); }

  static std::string_view Name(PlayState s);
  static std::string_view Name(EnemyTag t);
  // True when `tag` is exactly (case-sensitively) the name of one of the EnemyTag values.
  static bool IsEnemyTag(std::string_view tag);

 private:
  void TraceChange();
  PlayState traced_ = PlayState::Wait;
};

using PlayState = GameState::PlayState;
