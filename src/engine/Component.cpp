/*
 * Passes a component's enabling, disabling and delayed steps on to its object's scene, and only
 * while the object is active there.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  Scene* scene = gameObject_ ? gameObject_->scene() : nullptr;
  // On an inactive object only the flag changes; BecomeLive is called for the component when the
  // object itself becomes active.
  if (!scene || !gameObject_->activeInHierarchy()) return;
  if (on) {
    scene->BecomeLive(this);
  } else {
    scene->LeaveLive(this);
  }
}

void Component::StartSequence(float seconds, std::function<void()> step) {
  Scene* scene = gameObject_ ? gameObject_->scene() : nullptr;
  if (!scene || !gameObject_->activeInHierarchy()) return;  // a hidden object starts nothing
  scene->AddSequence(*this, seconds, std::move(step));
}

}  // namespace engine
