#pragma once
// Keeps the ground near the bottom edge of the screen and the character in the left part of it,
// whatever zoom the camera fit chose and however wide the screen is: the follow rig's offset is
// set from its lens after the fit has picked the lens size, and again whenever the screen
// changes shape (a window resized, a phone turned), so the character never ends up off screen.
//
// A screen narrower than 4:3 would see too little of the level ahead to react to what comes
// (a portrait phone sees less than half of what a 4:3 screen sees), so there the lens grows until
// the view is as wide as a 4:3 screen's: the level keeps its width and the extra height of the
// screen is sky above it. The character's lead then stays the same on every shape, and with it
// the points that ride on the camera (where hazards come into range, where the ground is laid).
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
  float minHalfWidth = 16.0f * 4 / 3;  // the half-width a 4:3 screen sees at the fit's size 16
  int ExecutionOrder() const override { return 50; }  // after the camera fit's start
  void Start() override { Frame(); }
  void Update() override;  // before the rig follows, in LateUpdate

  // The lens for a width/height ratio: the fit's size, larger where that would show less than
  // `minHalfWidth` either side of the view's centre.
  float LensFor(float aspect) const;

 private:
  void Frame();
  int framedWidth_ = 0, framedHeight_ = 0;
};
