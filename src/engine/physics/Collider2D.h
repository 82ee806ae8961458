#pragma once
// A shape on an object for collisions, triggers and ray tests. It becomes a shape of the object's
// Rigidbody2D, or of a static body of its own when the object has none. Sizes are scaled by the
// object's lossyScale. Settings changed while live take effect at the next physics step.
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/physics/PhysicsBody.h"

class b2Fixture;

namespace engine {

class Collider2D : public Component {
 public:
  Collider2D() = default;
  // Copies the settings only: a copy gets a shape of its own when it goes live.
  Collider2D(const Collider2D& other);

  bool isTrigger = false;   // reports OnTriggerEnter2D instead of colliding
  Vector2 offset{0, 0};     // centre relative to the object, before its scale
  float friction = 0.4f, bounciness = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape before the object's scale: a box of `size`, or a circle of `radius`.
  struct Shape {
    bool circle = false;
    Vector2 size{};
    float radius = 0;
    bool operator==(const Shape&) const = default;
  };

  // The axis-aligned world box around the shape as the physics builds it (scaled, turned with
  // the object), from the object's transform now: for code that reasons about where things are
  // without a physics query (the computer player), and for templates outside every scene.
  void WorldBounds(Vector2& min, Vector2& max) const;

 protected:
  virtual Shape LocalShape() const = 0;

 private:
  friend class PhysicsWorld;
  // Everything the Box2D fixture was last built from, to notice changes cheaply.
  struct Applied {
    Shape shape;
    Vector2 offset;
    Vector2 scale;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    int layer = 0;
    bool operator==(const Applied&) const = default;
  };
  Applied Wanted(bool rescale) const;
  void CreateFixture(PhysicsBody& body);
  // Brings the fixture in line with the settings (the object's scale is read again only when
  // `moved`); true when its geometry changed.
  bool ApplySettings(bool moved);

  PhysicsBody ownBody_;           // used when the object has no Rigidbody2D
  PhysicsBody* body_ = nullptr;   // the body holding the fixture: ownBody_ or the Rigidbody2D's
  b2Fixture* fixture_ = nullptr;
  Applied applied_;
};

}  // namespace engine
