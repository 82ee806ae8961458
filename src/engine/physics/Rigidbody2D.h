#pragma once
// Puts its object under the physics simulation: gravity, velocity, collisions with the colliders
// of other objects. The object's colliders become the body's shapes. Units are metres and
// seconds; angles are degrees.
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// FreezeAll keeps the body where it is (position and rotation) until the constraint is lifted; it
// stands like a wall meanwhile, and the triggers it is inside do not report it again when freed.
enum class RigidbodyConstraints2D { None, FreezeRotation, FreezeAll };

class Rigidbody2D : public ComponentBase<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  // Copies the settings only: a copy gets a body of its own when it goes live.
  Rigidbody2D(const Rigidbody2D& other);

  // Settings; changes made while the body is live take effect at the next physics step.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;            // the body's mass whatever its colliders' sizes
  float gravityScale = 1;
  float linearDrag = 0;

  Vector2 velocity() const;
  // Ignored while the body is frozen (FreezeAll) or static.
  void SetVelocity(Vector2 v);
  // Instantaneous push: velocity changes by impulse / mass. Ignored unless dynamic and unfrozen.
  void AddImpulse(Vector2 impulse);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D c);
  float angularVelocity() const;  // degrees per second
  // Ignored while rotation is frozen (FreezeRotation or FreezeAll) or the body is static.
  void SetAngularVelocity(float degPerSec);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  bool Movable() const;
  // Brings the Box2D body in line with the settings above; `massChanged` forces the mass to be
  // set again (after the shapes changed).
  void ApplySettings(bool massChanged);
  void ApplyMass();
  float BodyMass() const;  // the mass Box2D is given

  PhysicsBody body_;
  Vector2 velocity_{};          // kept until there is a body to hold it
  float angularVelocity_ = 0;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  float appliedMass_ = 0;
};

}  // namespace engine
