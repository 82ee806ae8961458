/*
 * Converts between screen pixels and world units through one scale, pixelsPerUnit, and keeps a
 * shared pointer to the main camera. OnEnable fills that pointer, OnDisable and OnDestroy clear
 * it, and main() checks it against the active scene and the tag before returning it.
 */
#include "engine/render/Camera.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

namespace engine {

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? static_cast<float>(Screen::height()) / (2 * orthographicSize) : 1.0f;
}

// With a 1280x720 screen and size 5, a unit is 72 pixels; for a camera at the origin, pixel (1000,
// 0) maps to (5, 5). The y term is subtracted because screen y runs down.
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPx) const {
  const Vector3 cam = gameObject()->transform.position();
  const float ppu = pixelsPerUnit();
  return {cam.x + (screenPx.x - static_cast<float>(Screen::width()) * 0.5f) / ppu,
          cam.y - (screenPx.y - static_cast<float>(Screen::height()) * 0.5f) / ppu, cam.z + screenPx.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 cam = gameObject()->transform.position();
  const float ppu = pixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f + (world.x - cam.x) * ppu,
          static_cast<float>(Screen::height()) * 0.5f - (world.y - cam.y) * ppu, world.z - cam.z};
}

Camera* Camera::main() {
  Scene* active = SceneManager::ActiveScene();
  if (!active) return nullptr;
  if (main_ && main_->gameObject()->scene() == active && main_->gameObject()->CompareTag(kMainCameraTag))
    return main_;
  // The tag may have been set after the camera woke up: one indexed look-up then, and remember it.
  GameObject* tagged = active->FindWithTag(kMainCameraTag);
  Camera* found = tagged ? tagged->GetComponent<Camera>() : nullptr;
  if (!found || !found->isActiveAndEnabled()) return nullptr;
  main_ = found;
  return found;
}

void Camera::OnEnable() {
  if (gameObject()->CompareTag(kMainCameraTag)) main_ = this;
}

void Camera::OnDisable() {
  // Another camera may have taken the pointer since, so only the holder clears it.
  if (main_ == this) main_ = nullptr;
}

void Camera::OnDestroy() {
  if (main_ == this) main_ = nullptr;
}

}  // namespace engine
