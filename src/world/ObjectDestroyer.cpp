/*
 * Start looks up the clean-up point once and keeps its handle, which each fixed step checks before
 * comparing positions.
 */
#include "world/ObjectDestroyer.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Log.h"

void ObjectDestroyer::Start() {
  destructionPoint = gameObject()->scene()->Find(destructionObjectName);
  pointHandle_ = destructionPoint ? destructionPoint->handle() : nullptr;
}

void ObjectDestroyer::FixedUpdate() {
  // A name not found at start is not searched for again, so this branch then runs every step but
  // logs once.
  if (!pointHandle_ || !pointHandle_->object) {
    destructionPoint = nullptr;
    if (!reported_)
      platform::Log::Line("ObjectDestroyer on '" + gameObject()->name() + "': no clean-up point '" +
                          destructionObjectName + "'; the object stays");
    reported_ = true;
    return;
  }
  if (transform().position().x < destructionPoint->transform.position().x) gameObject()->SetActive(false);
}
