#pragma once
// An orthographic 2D camera. The camera's x,y is at the centre of the screen; orthographicSize is
// half the visible height in world units, the visible width follows the screen's aspect.
// Screen points are pixels with the origin top-left and y down; world y is up.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Camera : public ComponentBase<Camera> {
 public:
  // The tag that marks the scene's main camera.
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  float orthographicSize = 5;
  Color backgroundColor{0.55f, 0.80f, 0.95f, 1};
  // Art stretched over the whole screen behind everything; empty = the colour alone.
  std::string backgroundSprite;

  float aspect() const;
  float pixelsPerUnit() const;
  // z: the screen point's z is a distance in front of the camera, as the world point's z minus
  // the camera's is the other way round.
  Vector3 ScreenToWorldPoint(Vector3 screenPx) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  // The camera on the active scene's object tagged kMainCameraTag, or nullptr.
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static inline Camera* main_ = nullptr;
};

}  // namespace engine
