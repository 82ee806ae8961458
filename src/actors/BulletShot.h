#pragma once
// Shots: hide themselves a fixed time after they first appear, so a shot that never reaches
// the clean-up point still goes back to its pool.
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class BulletShot : public engine::ComponentBase<BulletShot> {
 public:
  float shotDuration = 20;  // seconds from the first appearance until the shot hides itself

  // A step that sets `prefab` active or hidden. Start it with the caller's own
  // StartSequence(seconds, step): it then does nothing if the caller's object is hidden first.
  // It also does nothing if `prefab` is gone by the time it runs.
  static std::function<void()> SetActiveOnOff(engine::GameObject* prefab, bool OnOff);

  // Counted once, from the first appearance, in physics steps (so the shot hides at the same
  // step at every frame rate); hidden earlier, the count ends; reused from the pool, the shot
  // is not counted again.
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override { stepsLeft_ = 0; }

 private:
  long stepsLeft_ = 0;
};
