#pragma once
// Hammers, trees, lasers, rings and idle birds: sound once when in range, animate only in play.
#include "engine/Component.h"

namespace engine {
class AudioClip;
class Animator;
class GameObject;
}  // namespace engine

class PlaySoundEffect : public engine::ComponentBase<PlaySoundEffect> {
 public:
  const engine::AudioClip* objectSound = nullptr;
  bool soundPlayed = false;
  engine::GameObject* bulletPoint = nullptr;
  engine::Animator* anim = nullptr;

  void Start() override;
  void Update() override;
  void PlaySound();
  void ToggleAnim();
};
