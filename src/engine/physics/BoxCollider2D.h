#pragma once
// An axis-aligned box (turned with its object's rotation) centred on the collider's offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public ComponentBase<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1, 1};

 protected:
  Shape LocalShape() const override { return {false, size, 0}; }
};

}  // namespace engine
