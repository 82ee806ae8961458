#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Box2D cannot build a box or circle with no extent; a shape scaled to nothing stays a speck.
constexpr float kMinExtent = 0.01f;

// Box2D's collision filter has 16 bits, the game 32 layers: layers 16 and up share the top bit.
// (Collisions do not filter by layer; ray tests read the object's own layer, so every layer can
// be masked there.)
uint16_t CategoryBits(int layer) {
  return static_cast<uint16_t>(layer >= 0 && layer < 16 ? 1u << layer : 0x8000u);
}

// Half the width and height of the shape once scaled (for a circle, its radius both ways).
Vector2 HalfExtents(const Collider2D::Shape& shape, Vector2 scale) {
  if (shape.circle) {
    const float r = std::max(kMinExtent, shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    return {r, r};
  }
  return {std::max(kMinExtent, std::fabs(shape.size.x * scale.x) * 0.5f),
          std::max(kMinExtent, std::fabs(shape.size.y * scale.y) * 0.5f)};
}

// Fills the shape the settings describe into one of the two and returns it.
const b2Shape& BuildShape(const Collider2D::Shape& shape, Vector2 offset, Vector2 scale, b2PolygonShape& box,
                          b2CircleShape& circle) {
  const b2Vec2 centre(offset.x * scale.x, offset.y * scale.y);
  const Vector2 half = HalfExtents(shape, scale);
  if (shape.circle) {
    circle.m_p = centre;
    circle.m_radius = half.x;
    return circle;
  }
  box.SetAsBox(half.x, half.y, centre, 0);
  return box;
}

}  // namespace

void Collider2D::WorldBounds(Vector2& min, Vector2& max) const {
  const Transform& t = transform();
  const Vector2 scale = t.lossyScale().xy();
  const Shape shape = LocalShape();
  Vector2 half = HalfExtents(shape, scale);
  const float turn = t.rotation() * box2d::kDegToRad;
  const float c = std::cos(turn), s = std::sin(turn);
  const Vector2 local{offset.x * scale.x, offset.y * scale.y};
  const Vector2 centre = t.position().xy() + Vector2{local.x * c - local.y * s, local.x * s + local.y * c};
  if (!shape.circle) half = {std::fabs(c) * half.x + std::fabs(s) * half.y, std::fabs(s) * half.x + std::fabs(c) * half.y};
  min = centre - half;
  max = centre + half;
}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      offset(other.offset),
      friction(other.friction),
      bounciness(other.bounciness) {}

Collider2D::Applied Collider2D::Wanted(bool rescale) const {
  Vector2 scale = applied_.scale;
  if (rescale) scale = transform().lossyScale().xy();
  return {LocalShape(), offset, scale, isTrigger, friction, bounciness, gameObject()->layer};
}

void Collider2D::CreateFixture(PhysicsBody& body) {
  applied_ = Wanted(true);
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  def.shape = &BuildShape(applied_.shape, applied_.offset, applied_.scale, box, circle);
  def.density = 1;  // only the spread of mass matters: Rigidbody2D sets the total
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger;
  def.filter.categoryBits = CategoryBits(applied_.layer);
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fixture_ = body.body->CreateFixture(&def);
  body_ = &body;
}

bool Collider2D::ApplySettings(bool moved) {
  const Applied want = Wanted(moved);
  if (want == applied_) return false;
  const bool reshaped = want.shape != applied_.shape || want.offset != applied_.offset || want.scale != applied_.scale;
  if (reshaped) {
    // Reshaped in place rather than rebuilt, so contacts carry on and a trigger that grows round
    // something already inside does not report it again.
    b2Shape* shape = fixture_->GetShape();
    b2PolygonShape box;
    b2CircleShape circle;
    BuildShape(want.shape, want.offset, want.scale, box, circle);
    if (shape->GetType() == b2Shape::e_circle) {
      *static_cast<b2CircleShape*>(shape) = circle;
    } else {
      *static_cast<b2PolygonShape*>(shape) = box;
    }
  }
  if (want.trigger != applied_.trigger) fixture_->SetSensor(want.trigger);
  if (want.friction != applied_.friction) fixture_->SetFriction(want.friction);
  if (want.bounciness != applied_.bounciness) fixture_->SetRestitution(want.bounciness);
  if (want.layer != applied_.layer) {
    b2Filter filter = fixture_->GetFilterData();
    filter.categoryBits = CategoryBits(want.layer);
    fixture_->SetFilterData(filter);
  }
  applied_ = want;
  return reshaped;
}

void Collider2D::OnEnable() { gameObject()->scene()->Service<PhysicsWorld>().ColliderEnabled(*this); }

void Collider2D::OnDisable() {
  if (auto* world = gameObject()->scene()->FindService<PhysicsWorld>()) world->ColliderDisabled(*this);
}

void Collider2D::OnDestroy() {
  if (auto* world = gameObject()->scene()->FindService<PhysicsWorld>()) world->ColliderDestroyed(*this);
}

}  // namespace engine
