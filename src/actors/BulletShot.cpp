/*
 * Hides a shot once its count of physics steps runs out, and builds steps that switch another
 * object.
 */
#include "actors/BulletShot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Time.h"

std::function<void()> BulletShot::SetActiveOnOff(engine::GameObject* prefab, bool OnOff) {
  if (!prefab) return [] {};
  return [handle = prefab->handle(), OnOff] {
    if (handle->object) handle->object->SetActive(OnOff);
  };
}

void BulletShot::Start() {
  // At least one step, because a count of 0 means stopped and would never hide the shot.
  stepsLeft_ = std::max(1L, std::lround(shotDuration / engine::Time::kFixedDeltaTime));
}

void BulletShot::FixedUpdate() {
  if (stepsLeft_ > 0 && --stepsLeft_ == 0) gameObject()->SetActive(false);
}
