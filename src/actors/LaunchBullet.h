#pragma once
// Crows: fire one pooled bullet when they come into range, and caw once.
#include "engine/Component.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class LaunchBullet : public engine::ComponentBase<LaunchBullet> {
 public:
  bool allowBullet = true;   // the zone's bullet direction is not 0
  bool shotFired = false;    // cleared by the generator on each placement
  engine::GameObject* cameraLocation = nullptr;
  engine::GameObject* bulletPoint = nullptr;
  int bulletSpeed = 0;
  int bulletDirection = 0;
  const engine::AudioClip* soundCrow = nullptr;
  bool soundPlayed = false;  // cleared by the generator on each placement

  void Start() override;
  void Update() override;
  // Caws once per placement when in range (in every play state).
  void PlaySound();
  // Launches a pooled "Bullet" 2 units behind and 1 above the crow. False when the pool had
  // none to give: the crow then tries again next frame.
  bool Attack();

 private:
  bool InRange() const;
};
