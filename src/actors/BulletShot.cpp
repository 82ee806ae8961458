#include "actors/BulletShot.h"

#include <memory>

#include "engine/GameObject.h"

std::function<void()> BulletShot::SetActiveOnOff(engine::GameObject* prefab, bool OnOff) {
  if (!prefab) return [] {};
  return [handle = prefab->handle(), OnOff] {
    if (handle->object) handle->object->SetActive(OnOff);
  };
}

void BulletShot::Start() { StartSequence(shotDuration, SetActiveOnOff(gameObject(), false)); }
