#pragma once
// A plain start screen for "Scene0" until the full home menu (gift slots, shop, settings)
// arrives: it gives a new player their first lives, shows lives, coins and the best score, and
// its play button opens level 1 while a life is left. It signs the player in to the game
// services, whose leaderboard its leaderboard button shows.
#include "engine/Component.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

class HomeScreen : public engine::ComponentBase<HomeScreen> {
 public:
  engine::TextLabel* tmLives = nullptr;
  engine::TextLabel* tmCoins = nullptr;
  engine::TextLabel* tmBestScore = nullptr;
  engine::TextLabel* tmNoLives = nullptr;
  engine::Button* playButton = nullptr;
  engine::Button* leaderboardButton = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
};

namespace engine {
class Scene;
}
namespace content {
void BuildScene0(engine::Scene& scene);
}
