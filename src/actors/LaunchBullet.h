#pragma once
// Crows: fire one pooled bullet when they come into range, and caw once.
#include "engine/Component.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class LaunchBullet : public engine::ComponentBase<LaunchBullet> {
 public:
  bool allowBullet = true;
  bool shotFired = false;
  engine::GameObject* cameraLocation = nullptr;
  engine::GameObject* bulletPoint = nullptr;
  int bulletSpeed = 0;
  int bulletDirection = 0;
  const engine::AudioClip* soundCrow = nullptr;
  bool soundPlayed = false;

  void Start() override;
  void Update() override;
  void PlaySound();
  void Attack();
};
