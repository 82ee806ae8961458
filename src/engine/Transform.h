#pragma once
// Position, rotation (degrees about z; a 2D game needs no other axis) and scale of an object.
// Child positions are relative to the parent's position and scale; rotation does not carry
// over to children's positions (nothing in the game rotates a parent with offset children
// that must swing round).
#include <cstdint>

#include "engine/Vector.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vector3 position() const;                 // world
  void SetPosition(Vector3 world);
  void SetLocalPosition(Vector3 local);

  float rotation() const;                   // world, degrees
  void SetRotation(float degrees);          // world

  Vector3 localScale() const { return scale_; }
  void SetLocalScale(Vector3 s);
  Vector3 lossyScale() const;

  // Where the object is drawn: its position plus the drawing offsets of it and its parents. In
  // real time the physics sets the offset of a moving body so that it is drawn between its
  // last two physics steps, as far along as the frame is (see PhysicsWorld::Interpolate);
  // everything else, and every run on fixed frames, has none.
  Vector3 drawnPosition() const;
  void SetDrawOffset(Vector2 offset) { drawOffset_ = offset; }

  // Bumped on every change made through this interface; the physics layer compares it to know
  // when game code moved an object that has a body.
  uint64_t version() const { return version_; }

  GameObject* gameObject() const { return owner_; }

 private:
  friend class GameObject;
  void Touch();
  GameObject* owner_;
  Vector3 local_{};
  float localRotation_ = 0;
  Vector3 scale_{1, 1, 1};
  Vector2 drawOffset_{};
  uint64_t version_ = 0;
};

}  // namespace engine
