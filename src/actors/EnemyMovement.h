#pragma once
// Fireballs and air bullets: fly horizontally at their zone's speed during play, freeze
// otherwise, and sound once when they come into range of the camera.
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
  engine::GameObject* cameraLocation = nullptr;

  void Start() override;
  void Update() override;
};
