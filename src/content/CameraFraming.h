#pragma once
// Keeps the ground near the bottom edge of the screen whatever zoom the camera fit chose: the
// follow rig's height is set from its lens once, after the fit has picked the lens size.
#include "engine/Component.h"

namespace engine {
class FollowCamera;
}

class CameraFraming : public engine::ComponentBase<CameraFraming> {
 public:
  engine::FollowCamera* rig = nullptr;
  float groundMargin = 1.5f;  // world units of ground visible below the walking surface
  float groundY = -0.5f;      // height of the walking surface
  int ExecutionOrder() const override { return 50; }  // after the camera fit's start
  void Start() override;
};
