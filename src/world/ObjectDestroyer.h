#pragma once
// Retires a pooled object once it has fallen behind the character: when its x is strictly left of
// the named clean-up point it is deactivated, which hands it back to the pool.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
struct ObjectHandle;
}  // namespace engine

class ObjectDestroyer : public engine::ComponentBase<ObjectDestroyer> {
 public:
  std::string destructionObjectName;              // the scene object marking the clean-up line
  engine::GameObject* destructionPoint = nullptr;  // found by name at start

  void Start() override;
  void FixedUpdate() override;  // step by step, as the points move

 private:
  // The point's handle tells when it was destroyed, so the pointer is never read dangling.
  std::shared_ptr<engine::ObjectHandle> pointHandle_;
  bool reported_ = false;
};
