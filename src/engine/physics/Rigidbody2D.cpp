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

// A frozen dynamic body is held as a kinematic one at rest: gravity and contacts cannot move it.
b2BodyType Box2DType(RigidbodyType2D type, RigidbodyConstraints2D constraints) {
  switch (type) {
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return constraints == RigidbodyConstraints2D::FreezeAll ? b2_kinematicBody : b2_dynamicBody;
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

void Rigidbody2D::ApplySettings(bool massChanged) {
  b2Body& b = *body_.body;
  const b2BodyType type = Box2DType(bodyType, constraints_);
  if (b.GetType() != type) {
    b.SetType(type);  // Box2D recomputes the mass from densities here
    massChanged = true;
  }
  const bool fixedRotation = constraints_ != RigidbodyConstraints2D::None;
  if (b.IsFixedRotation() != fixedRotation) {
    b.SetFixedRotation(fixedRotation);  // so does this
    massChanged = true;
  }
  if (massChanged || mass != appliedMass_) ApplyMass();
  if (constraints_ == RigidbodyConstraints2D::FreezeAll) {
    b.SetLinearVelocity(b2Vec2_zero);
    b.SetAngularVelocity(0);
  }
  if (b.GetGravityScale() != gravityScale) {
    b.SetGravityScale(gravityScale);
    b.SetAwake(true);  // a body asleep on the ground must notice it got lighter
  }
  b.SetLinearDamping(std::max(0.0f, linearDrag));
}

void Rigidbody2D::ApplyMass() {
  appliedMass_ = mass;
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
  data.mass = std::max(mass, kMinMass);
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
