#pragma once
// The level's two tuning numbers and the spawning of short-lived particle effects.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class ConfigLevel : public engine::ComponentBase<ConfigLevel> {
 public:
  static inline ConfigLevel* ConfigInstance = nullptr;

  int readyTimerInterval = 4;      // seconds of the ready countdown
  int gapToBulletStartPoint = 10;  // hazards act once this far left of the camera's bullet point

  void Awake() override { ConfigInstance = this; }
  void OnDestroy() override {
    if (ConfigInstance == this) ConfigInstance = nullptr;
  }

  // Spawns a copy of the effect template at `position`; afterwards the TEMPLATE's renderer draws
  // at sorting order 10, so the copy just made keeps the old order and later copies draw on top.
  void Explosion(engine::GameObject* prefabExplosion, engine::Vector3 position);

  // The in-range test shared by the hazards: x strictly left of the bullet point by more than the gap.
  bool InRange(float objectX, float bulletPointX) const {
    return objectX < bulletPointX - static_cast<float>(gapToBulletStartPoint);
  }

 private:
  engine::ParticleSystem* LaunchEffect(engine::GameObject* prefab, engine::Vector3 position);
};
