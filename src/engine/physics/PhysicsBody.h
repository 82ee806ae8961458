#pragma once
// What the physics world keeps about one Box2D body. A Rigidbody2D holds one for its object's
// colliders; a collider on an object without a Rigidbody2D holds one for its own static body.
// Only the physics layer reads or writes it.
#include <cstddef>
#include <cstdint>

class b2Body;

namespace engine {

class GameObject;
class Rigidbody2D;

struct PhysicsBody {
  static constexpr size_t kNotEnabled = static_cast<size_t>(-1);

  b2Body* body = nullptr;              // null until the first time its object goes live
  GameObject* object = nullptr;
  Rigidbody2D* rigidbody = nullptr;    // null for a collider's own static body
  uint64_t syncedVersion = 0;          // the object's Transform::version() last matched by the body
  size_t enabledSlot = kNotEnabled;    // index in the world's list of enabled bodies
  float previousX = 0, previousY = 0;  // where the last physics step found it, for drawing
  float currentX = 0, currentY = 0;    // and where it left it
};

}  // namespace engine
