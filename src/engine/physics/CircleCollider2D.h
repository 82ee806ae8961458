#pragma once
// A circle centred on the collider's offset; the radius grows with the larger of the object's
// x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public ComponentBase<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;

 protected:
  Shape LocalShape() const override { return {true, {}, radius}; }
};

}  // namespace engine
