#include "engine/render/FollowCamera.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* FollowCamera::Target() const {
  if (auto* own = GetComponent<Camera>()) return own;
  return Camera::main();
}

bool FollowCamera::FollowAlive() {
  if (follow != watched_) {
    // A new target set by game code: it is alive now; watch its handle from here on.
    watched_ = follow;
    watchedHandle_ = follow ? follow->handle() : nullptr;
    snap_ = true;
  }
  if (follow && (!watchedHandle_ || !watchedHandle_->object)) {
    follow = nullptr;
    watched_ = nullptr;
    watchedHandle_.reset();
  }
  return follow != nullptr;
}

void FollowCamera::LateUpdate() {
  Camera* camera = Target();
  if (!camera) return;
  camera->orthographicSize = lensOrthographicSize;
  if (!FollowAlive()) return;

  Transform& rig = camera->gameObject()->transform;
  // Where the target is drawn: a camera on its physics steps would shake at any display rate
  // that is not a multiple of the physics rate.
  const Vector3 target = follow->transform.drawnPosition();
  const Vector3 wanted{target.x + offset.x, followY ? target.y + offset.y : offset.y, offset.z};
  if (damping <= 0 || snap_) {
    rig.SetPosition(wanted);
  } else {
    // Exponential approach: frame-rate independent, never overshoots.
    const float k = 1.0f - std::exp(-Time::deltaTime() / damping);
    const Vector3 now = rig.position();
    rig.SetPosition(now + (wanted - now) * k);
  }
  snap_ = false;
}

void FollowCamera::RemapReferences(const std::function<GameObject*(const GameObject*)>& map) {
  if (GameObject* copy = follow ? map(follow) : nullptr) follow = copy;
  watched_ = nullptr;
  watchedHandle_.reset();
}

}  // namespace engine
