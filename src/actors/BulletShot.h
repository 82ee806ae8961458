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

  // Scheduled once, before the first frame; a shot reused from the pool is not rescheduled.
  void Start() override;
};
