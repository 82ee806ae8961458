#pragma once
// The object that carries the level's points (core/CameraPoints.h) as its children: it stands
// `lead` units ahead of the character, moved at every physics step from where the step left the
// character. Where hazards come into range, where the ground is laid and where objects retire
// are thus world distances from the character, the same on every screen and at every frame rate;
// the camera (which also leads the character by about as much) only shows them.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class RunPoints : public engine::ComponentBase<RunPoints> {
 public:
  engine::GameObject* character = nullptr;
  float lead = 10;  // as far as the camera's centre leads the character

  void Start() override { Follow(); }
  void FixedUpdate() override { Follow(); }

 private:
  void Follow();
};
