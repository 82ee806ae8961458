#pragma once
// Tells the player on the home screen what became of their online runs: each verdict the score
// service gave ("Your run 11470: verified", or rejected) once, for a few seconds, one after
// another. A verdict that came after the game was closed on a run is asked for at the next start
// and told then; the leaderboard screen keeps the whole list.
#include "engine/Component.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine
class MenuHome;

class RunVerdictNotice : public engine::ComponentBase<RunVerdictNotice> {
 public:
  static constexpr float kShownSeconds = 4;

  engine::TextLabel* tmNotice = nullptr;
  // The home screen, whose play message's line the notice takes while it shows.
  MenuHome* home = nullptr;

  void Start() override;
  void Update() override;

 private:
  float hideAt_ = -1;
};

namespace content {
// Adds the notice to `canvas`, on the line of the home screen's play message.
void AddRunVerdictNotice(engine::GameObject* canvas, MenuHome& home);
}  // namespace content
