#pragma once
// The music of a scene: the looping tune on this object's audio source. It plays while "Music"
// is on and stops when it is turned off (the start screen's music buttons), read every frame.
// In a level it follows the play state too: it plays through the countdown and the run, holds
// where it is while the game is paused, after a hit and on the game-over board, and stops at the
// win, where the winner's tune takes over. Like the rolling sound it answers to "Music" alone,
// not to the sound switch.
#include <string_view>

#include "engine/Component.h"

namespace engine {
class AudioSource;
class Scene;
}

class BackgroundMusic : public engine::ComponentBase<BackgroundMusic> {
 public:
  engine::AudioSource* audioMusic = nullptr;  // own component

  // Adds the object "Music" to `scene`, playing the game's sound named `clip`.
  static BackgroundMusic* AddTo(engine::Scene& scene, std::string_view clip);

  void Awake() override;
  void Update() override;
};
