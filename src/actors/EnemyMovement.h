#pragma once
// Fireballs and air bullets: fly horizontally at their zone's speed during play, freeze
// otherwise, and sound once when they come into range (of the bullet point ahead of the character).
#include "engine/Component.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class GameObject;
class Transform;
}  // namespace engine

class EnemyMovement : public engine::ComponentBase<EnemyMovement> {
 public:
  int moveSpeed = 0;      // from the zone's fireBallSpeed
  int moveDirection = 0;  // from the zone's fireBallDirection
  const engine::AudioClip* soundFireBall = nullptr;
  engine::Rigidbody2D* rb = nullptr;
  bool soundPlayed = false;
  engine::GameObject* bulletPoint = nullptr;

  void Start() override;
  void FixedUpdate() override;  // the flight, step by step
  void Update() override;       // the warning sound
};
