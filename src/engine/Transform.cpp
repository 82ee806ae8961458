/*
 * Works out world position, rotation and scale by climbing the chain of parents on each call; only
 * local values are stored, so a moved parent needs no update of its children's numbers. Setters
 * given world values convert them to local ones first, and each setter here ends in Touch(), which
 * marks the whole subtree as changed.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Vector3 Transform::position() const {
  const GameObject* p = owner_->parent();
  if (!p) return local_;
  const Vector3 base = p->transform.position();
  const Vector3 s = p->transform.lossyScale();
  // With a parent at x 10 and scale 2, a local x of 3 lands at 16.
  return {base.x + local_.x * s.x, base.y + local_.y * s.y, base.z + local_.z * s.z};
}

Vector3 Transform::drawnPosition() const {
  Vector3 p = position();
  // Starts with the object itself; offsets are added unscaled and z is left alone.
  for (const GameObject* o = owner_; o; o = o->parent()) {
    p.x += o->transform.drawOffset_.x;
    p.y += o->transform.drawOffset_.y;
  }
  return p;
}

void Transform::SetPosition(Vector3 world) {
  const GameObject* p = owner_->parent();
  if (!p) {
    local_ = world;
  } else {
    const Vector3 base = p->transform.position();
    const Vector3 s = p->transform.lossyScale();
    // Undoes position(): world 16 under that parent gives (16 - 10) / 2 = 3. An axis scaled to 0
    // has no inverse, so the offset is stored undivided instead of becoming infinite.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    local_ = {div(world.x - base.x, s.x), div(world.y - base.y, s.y), div(world.z - base.z, s.z)};
  }
  Touch();
}

void Transform::SetLocalPosition(Vector3 local) {
  local_ = local;
  Touch();
}

float Transform::rotation() const {
  const GameObject* p = owner_->parent();
  return p ? p->transform.rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
  const GameObject* p = owner_->parent();
  // World 90 under a parent at 30 stores 60; angles are not wrapped to a single turn.
  localRotation_ = p ? degrees - p->transform.rotation() : degrees;
  Touch();
}

void Transform::SetLocalScale(Vector3 s) {
  scale_ = s;
  Touch();
}

Vector3 Transform::lossyScale() const {
  const GameObject* p = owner_->parent();
  if (!p) return scale_;
  const Vector3 ps = p->transform.lossyScale();
  return {ps.x * scale_.x, ps.y * scale_.y, ps.z * scale_.z};
}

void Transform::Touch() {
  // Children move with their parent, so they count as moved too. Put somewhere by a change, an
  // object is drawn there (until the physics places it between steps again).
  ++version_;
  drawOffset_ = {};
  for (size_t i = 0; i < owner_->childCount(); ++i) owner_->GetChild(i)->transform.Touch();
}

}  // namespace engine
