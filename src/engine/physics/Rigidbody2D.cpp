#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using box2d::FromB2;
using box2d::ToB2;

namespace {

// Box2D keeps no mass of zero; a tiny positive one keeps impulses finite.
constexpr float kMinMass = 1e-4f;
// A frozen body must stand like a wall, yet stay dynamic so its contacts (and the triggers it is
// inside) carry on through the freeze: Box2D has no infinite mass for a dynamic body, so it gets
// one so large that nothing it meets can shift it noticeably.
constexpr float kFrozenMass = 1e7f;

b2BodyType Box2DType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentBase(other),
      bodyType(other.bodyType),
      mass(other.mass),
      gravityScale(other.gravityScale),
      linearDrag(other.linearDrag),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()),
      constraints_(other.constraints_) {}

bool Rigidbody2D::Movable() const {
  return bodyType != RigidbodyType2D::Static && constraints_ != RigidbodyConstraints2D::FreezeAll;
}

Vector2 Rigidbody2D::velocity() const {
  return body_.body ? FromB2(body_.body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!Movable()) return;
  velocity_ = v;
  if (body_.body) body_.body->SetLinearVelocity(ToB2(v));
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
  if (!Movable() || bodyType != RigidbodyType2D::Dynamic) return;
  if (body_.body) {
    body_.body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
  } else {
    velocity_ = velocity_ + impulse * (1.0f / std::max(mass, kMinMass));
  }
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints_ = c;
  if (body_.body) ApplySettings(false);
}

float Rigidbody2D::angularVelocity() const {
  return body_.body ? body_.body->GetAngularVelocity() * box2d::kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degPerSec) {
  if (!Movable() || constraints_ == RigidbodyConstraints2D::FreezeRotation) return;
  angularVelocity_ = degPerSec;
  if (body_.body) body_.body->SetAngularVelocity(degPerSec * box2d::kDegToRad);
}

float Rigidbody2D::BodyMass() const {
  return constraints_ == RigidbodyConstraints2D::FreezeAll ? kFrozenMass : std::max(mass, kMinMass);
}

void Rigidbody2D::ApplySettings(bool massChanged) {
  b2Body& b = *body_.body;
  const b2BodyType type = Box2DType(bodyType);
  if (b.GetType() != type) {
    b.SetType(type);  // Box2D recomputes the mass from densities here
    massChanged = true;
  }
  const bool fixedRotation = constraints_ != RigidbodyConstraints2D::None;
  if (b.IsFixedRotation() != fixedRotation) {
    b.SetFixedRotation(fixedRotation);  // so does this
    massChanged = true;
  }
  const bool frozen = constraints_ == RigidbodyConstraints2D::FreezeAll;
  if (massChanged || BodyMass() != appliedMass_) ApplyMass();
  // Without gravity or velocity a frozen body stays put; the world also puts it back after each
  // step in case a contact nudged it.
  if (frozen) {
    b.SetLinearVelocity(b2Vec2_zero);
    b.SetAngularVelocity(0);
  }
  const float gravity = frozen ? 0.0f : gravityScale;
  if (b.GetGravityScale() != gravity) {
    b.SetGravityScale(gravity);
    b.SetAwake(true);  // a body asleep on the ground must notice it got lighter, or was freed
  }
  b.SetLinearDamping(std::max(0.0f, linearDrag));
}

void Rigidbody2D::ApplyMass() {
  appliedMass_ = BodyMass();
  b2Body& b = *body_.body;
  if (b.GetType() != b2_dynamicBody) return;  // only dynamic bodies have a mass in Box2D
  // The shapes (at unit density) give the spread of the mass; it is scaled to the mass asked for,
  // centred on the object's origin so impulses do not make the body spin.
  float shapeMass = 0, shapeInertia = 0;
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    b2MassData d;
    f->GetMassData(&d);
    shapeMass += d.mass;
    shapeInertia += d.I;
  }
  b2MassData data;
  data.mass = appliedMass_;
  data.center.SetZero();
  data.I = shapeMass > 0 ? shapeInertia * (data.mass / shapeMass) : 0;
  b.SetMassData(&data);
}

void Rigidbody2D::OnEnable() { gameObject()->scene()->Service<PhysicsWorld>().RigidbodyEnabled(*this); }

void Rigidbody2D::OnDisable() {
  if (auto* world = gameObject()->scene()->FindService<PhysicsWorld>()) world->Disable(body_);
}

void Rigidbody2D::OnDestroy() {
  if (auto* world = gameObject()->scene()->FindService<PhysicsWorld>()) world->RigidbodyDestroyed(*this);
}

}  // namespace engine
