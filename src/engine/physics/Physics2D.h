#pragma once
// Queries and global settings of the 2D physics, acting on the active scene.
#include "engine/Vector.h"
#include "engine/physics/Collider2D.h"  // a hit is read through its collider

namespace engine {

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  float distance = 0;
  Vector2 normal;   // surface normal at the hit point
  explicit operator bool() const { return collider; }
};

class Physics2D {
 public:
  // Closest collider of the active scene on the ray whose object's layer is in layerMask
  // (bit 1 << layer). Triggers count only when queriesHitTriggers is set. A collider that the
  // ray starts inside is not hit (a character's ground probe does not see its own shape).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask = ~0);

  static inline Vector2 gravity{0, -9.81f};   // read when a scene's physics world is created
  static inline bool queriesHitTriggers = false;
};

}  // namespace engine
