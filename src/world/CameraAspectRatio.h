#pragma once
// Fits the view to the screen's shape once at start: the narrower the screen, the larger the
// orthographic size, so a phone held at 4:3 still sees the ground and the sky above it.
#include "engine/Component.h"

namespace engine {
class FollowCamera;
}  // namespace engine

class CameraAspectRatio : public engine::ComponentBase<CameraAspectRatio> {
 public:
  engine::FollowCamera* vPlayerCam = nullptr;

  void Start() override;

  // The orthographic size for a width/height ratio: 10 from 2:1, 12 from 3:2, 16 below.
  static int SizeFor(float aspect);
};
