#pragma once
// Crows: fire one pooled bullet when they come into range, and caw once.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class LaunchBullet : public engine::ComponentBase<LaunchBullet> {
 public:
  bool allowBullet = true;   // the zone's bullet direction is not 0
  bool shotFired = false;    // cleared by the generator on each placement
  engine::GameObject* bulletPoint = nullptr;
  int bulletSpeed = 0;
  int bulletDirection = 0;
  const engine::AudioClip* soundCrow = nullptr;
  bool soundPlayed = false;  // cleared by the generator on each placement

  void Start() override;
  void FixedUpdate() override;  // the shot, at the step it comes into range
  void Update() override;       // the caw
  // Caws once per placement when in range (in every play state).
  void PlaySound();
  // Launches a pooled "Bullet" at the muzzle. False when the pool had none to give: the crow
  // then tries again next step.
  bool Attack();
  // Where a shot leaves the crow: behind it, towards the oncoming character, and a little up.
  static constexpr engine::Vector3 kMuzzleOffset{-2, 1, 0};

 private:
  bool InRange() const;
};
