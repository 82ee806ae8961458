#pragma once
// Keeps the ground near the bottom edge of the screen and the character in the left part of it,
// whatever zoom the camera fit chose and however wide the screen is: the follow rig's offset is
// set from its lens after the fit has picked the lens size, and again whenever the screen
// changes shape (a window resized, a phone turned), so the character never ends up off screen.
#include "engine/Component.h"

namespace engine {
class FollowCamera;
}

class CameraFraming : public engine::ComponentBase<CameraFraming> {
 public:
  engine::FollowCamera* rig = nullptr;
  float groundMargin = 1.5f;  // world units of ground visible below the walking surface
  float groundY = -0.5f;      // height of the walking surface
  float leadFraction = 0.47f; // how far right of the character the view's centre is, in half-widths
  float maxLead = 10;         // world units; wide screens show more ahead, not more behind
  int ExecutionOrder() const override { return 50; }  // after the camera fit's start
  void Start() override { Frame(); }
  void Update() override;  // before the rig follows, in LateUpdate

 private:
  void Frame();
  int framedWidth_ = 0, framedHeight_ = 0;
};
