#pragma once
// The local leaderboard's in-game screen, opened over whatever scene is showing: the ten best
// scores with their players and dates (in the player's local time), the player's best and its
// rank (counted over the frames after it opens, and shown when ready), and a close button
// ("closeOverlay"). Presses do not reach what lies below it.
#include <memory>

#include "engine/Component.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

class LeaderboardScreen : public engine::ComponentBase<LeaderboardScreen> {
 public:
  engine::Button* closeButton = nullptr;
  // False once the screen is gone: the rank's answer may come after it was closed.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  ~LeaderboardScreen() override { *alive = false; }
  void Start() override;
  void Update() override;  // Escape (a phone's back key) closes it too
};

namespace content {
// Builds the screen over the active scene (once: a second call while it is open does nothing).
void OpenLeaderboardScreen(engine::Scene& scene);
}  // namespace content
