#pragma once
// The camera rig: keeps the main camera (or the Camera on this object) level with the object it
// follows, sideways only unless followY, and sets the camera's zoom from its own lens each frame.
// It moves the camera in LateUpdate, after the target has moved; whatever hangs under the
// camera object (spawn points placed ahead of it) travels along.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Vector.h"

namespace engine {

class Camera;

class FollowCamera : public ComponentBase<FollowCamera> {
 public:
  GameObject* follow = nullptr;
  Vector3 offset{0, 0, -10};
  bool followY = false;             // otherwise the camera's y stays at offset.y
  float lensOrthographicSize = 12;  // drives the camera's orthographicSize
  float damping = 0;                // seconds to close most of the gap; 0 = rigid

  void OnEnable() override { snap_ = true; }
  void LateUpdate() override;
  void RemapReferences(const std::function<GameObject*(const GameObject*)>& map) override;

 private:
  Camera* Target() const;
  bool FollowAlive();
  bool snap_ = true;  // the first frame after waking places the camera at once, damped or not
  // The followed object's handle tells us when it was destroyed, so `follow` is never read dangling.
  const GameObject* watched_ = nullptr;
  std::shared_ptr<ObjectHandle> watchedHandle_;
};

}  // namespace engine
