#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using box2d::FromB2;
using box2d::ToB2;

namespace {

// Box2D's recommended solver effort for a game.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Longest ray: "infinitely far" in game code still has to be a finite segment for Box2D.
constexpr float kMaxRayLength = 1e5f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// Keeps the closest fixture that passes the layer and trigger filters.
class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(uint32_t layerMask, bool hitTriggers) : layerMask_(layerMask), hitTriggers_(hitTriggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    if (fixture->IsSensor() && !hitTriggers_) return -1;  // -1: ignore this one, go on
    Collider2D* c = ColliderOf(fixture);
    if (!(LayerBit(c->gameObject()->layer) & layerMask_)) return -1;
    hit = c;
    this->point = point;
    this->normal = normal;
    this->fraction = fraction;
    return fraction;  // only closer hits from now on
  }
  Collider2D* hit = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;

 private:
  uint32_t layerMask_;
  bool hitTriggers_;
};

}  // namespace

// Box2D forbids changing the world inside its callbacks, so trigger contacts that begin during a
// step are only noted here and delivered once the step is over.
class PhysicsWorld::TriggerCollector : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (a->IsSensor() || b->IsSensor()) began.emplace_back(ColliderOf(a), ColliderOf(b));
  }
  std::vector<std::pair<Collider2D*, Collider2D*>> began;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      triggers_(std::make_unique<TriggerCollector>()),
      world_(std::make_unique<b2World>(ToB2(Physics2D::gravity))) {
  world_->SetContactListener(triggers_.get());
  // Nothing here applies forces (gravity and impulses act on velocity directly), so there is none
  // to clear; clearing would walk every body, the hidden pooled ones included, each step.
  world_->SetAutoClearForces(false);
}

PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

// ---------------------------------------------------------------- the step

void PhysicsWorld::FixedStep(float dt) {
  for (PhysicsBody* pb : enabled_) {
    PushToBox2D(*pb, false);
    const Vector3 at = pb->object->transform.position();
    pb->previousX = pb->currentX = at.x;
    pb->previousY = pb->currentY = at.y;
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (PhysicsBody* pb : enabled_) {
    PullFromBox2D(*pb);
    const Vector3 at = pb->object->transform.position();
    pb->currentX = at.x;
    pb->currentY = at.y;
  }
  DeliverTriggers();
}

void PhysicsWorld::Interpolate(float fraction) {
  const float behind = 1 - std::clamp(fraction, 0.0f, 1.0f);
  for (PhysicsBody* pb : enabled_) {
    if (!pb->rigidbody) continue;  // static: never moves
    Transform& t = pb->object->transform;
    const bool untouched = t.version() == pb->syncedVersion;
    t.SetDrawOffset(untouched ? Vector2{(pb->previousX - pb->currentX) * behind, (pb->previousY - pb->currentY) * behind}
                              : Vector2{});
  }
}

void PhysicsWorld::PushToBox2D(PhysicsBody& pb, bool force) {
  const Transform& t = pb.object->transform;
  const bool moved = force || t.version() != pb.syncedVersion;
  bool reshaped = false;
  for (b2Fixture* f = pb.body->GetFixtureList(); f; f = f->GetNext())
    reshaped = ColliderOf(f)->ApplySettings(moved) || reshaped;
  if (pb.rigidbody) pb.rigidbody->ApplySettings(reshaped);
  if (moved || reshaped) {
    // Also refreshes the shapes' bounds in the broad phase after a reshape.
    pb.body->SetTransform(ToB2(t.position().xy()), t.rotation() * box2d::kDegToRad);
    pb.body->SetAwake(true);  // a body put somewhere new must fall from there, not sleep on
    pb.syncedVersion = t.version();
  }
}

void PhysicsWorld::PullFromBox2D(PhysicsBody& pb) {
  b2Body& b = *pb.body;
  if (b.GetType() == b2_staticBody || !b.IsAwake()) return;  // nothing moved it
  Transform& t = pb.object->transform;
  if (pb.rigidbody->constraints() == RigidbodyConstraints2D::FreezeAll) {
    // Held where its transform is, whatever a contact did to it during the step.
    b.SetLinearVelocity(b2Vec2_zero);
    b.SetAngularVelocity(0);
    b.SetTransform(ToB2(t.position().xy()), t.rotation() * box2d::kDegToRad);
    return;
  }
  const b2Vec2& p = b.GetPosition();
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(b.GetAngle() * box2d::kRadToDeg);
  pb.syncedVersion = t.version();  // the body's own move, not game code's
}

void PhysicsWorld::DeliverTriggers() {
  if (triggers_->began.empty()) return;
  // Delivery runs game code, which may show objects and so create bodies (never during a step,
  // though): the list is swapped out first so the collector starts the next step empty.
  delivering_.swap(triggers_->began);
  delivered_.clear();
  for (auto [a, b] : delivering_) {
    GameObject* objectA = a->gameObject();
    GameObject* objectB = b->gameObject();
    // Objects touching through several pairs of shapes hear of it once.
    const auto key = std::less<>()(objectA, objectB) ? std::pair(objectA, objectB) : std::pair(objectB, objectA);
    if (std::find(delivered_.begin(), delivered_.end(), key) != delivered_.end()) continue;
    delivered_.push_back(key);
    scene_.DeliverTriggerEnter(*objectA, *b);
    scene_.DeliverTriggerEnter(*objectB, *a);
  }
  delivering_.clear();
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
  const float length = direction.Length();
  if (!(length > 0) || !(distance > 0)) return {};
  distance = std::min(distance, kMaxRayLength);
  ClosestRay ray(static_cast<uint32_t>(layerMask), Physics2D::queriesHitTriggers);
  const Vector2 end = origin + direction * (distance / length);
  world_->RayCast(&ray, ToB2(origin), ToB2(end));
  if (!ray.hit) return {};
  return {ray.hit, FromB2(ray.point), ray.fraction * distance, FromB2(ray.normal)};
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::CreateBody(PhysicsBody& pb, GameObject& object, Rigidbody2D* rb) {
  b2BodyDef def;
  def.type = rb ? b2_dynamicBody : b2_staticBody;  // a Rigidbody2D sets its own type just after
  def.enabled = false;                            // switched on by Enable, at the object's spot then
  def.position = ToB2(object.transform.position().xy());
  def.angle = object.transform.rotation() * box2d::kDegToRad;
  if (rb) {
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * box2d::kDegToRad;
  }
  pb.body = world_->CreateBody(&def);
  pb.object = &object;
  pb.rigidbody = rb;
}

void PhysicsWorld::DestroyBody(PhysicsBody& pb) {
  Disable(pb);
  world_->DestroyBody(pb.body);  // its fixtures go with it
  pb.body = nullptr;
}

void PhysicsWorld::Enable(PhysicsBody& pb) {
  if (pb.enabledSlot != PhysicsBody::kNotEnabled) return;
  PushToBox2D(pb, true);  // wherever game code put the object while it was hidden
  pb.body->SetEnabled(true);
  pb.enabledSlot = enabled_.size();
  enabled_.push_back(&pb);
}

void PhysicsWorld::Disable(PhysicsBody& pb) {
  if (pb.enabledSlot == PhysicsBody::kNotEnabled) return;
  pb.body->SetEnabled(false);
  PhysicsBody* last = enabled_.back();
  enabled_[pb.enabledSlot] = last;
  last->enabledSlot = pb.enabledSlot;
  enabled_.pop_back();
  pb.enabledSlot = PhysicsBody::kNotEnabled;
}

void PhysicsWorld::RemoveFixture(Collider2D& c) {
  c.body_->body->DestroyFixture(c.fixture_);
  c.body_->rigidbody->ApplyMass();
  c.fixture_ = nullptr;
  c.body_ = nullptr;
}

PhysicsBody& PhysicsWorld::EnsureBody(Rigidbody2D& rb) {
  PhysicsBody& pb = rb.body_;
  if (pb.body) return pb;
  GameObject& object = *rb.gameObject();
  CreateBody(pb, object, &rb);
  // Colliders that went live before the Rigidbody2D existed stand on static bodies of their own:
  // they move onto this one. Live colliders whose OnEnable has not run yet join now as well.
  for (const auto& component : object.components()) {
    auto* c = dynamic_cast<Collider2D*>(component.get());
    if (!c) continue;
    if (c->body_ == &c->ownBody_) {
      DestroyBody(c->ownBody_);
      c->body_ = nullptr;
      c->fixture_ = nullptr;
    }
    if (!c->fixture_ && c->isActiveAndEnabled()) c->CreateFixture(pb);
  }
  rb.ApplySettings(true);
  return pb;
}

// ---------------------------------------------------------------- component lifecycle

void PhysicsWorld::RigidbodyEnabled(Rigidbody2D& rb) { Enable(EnsureBody(rb)); }

void PhysicsWorld::RigidbodyDestroyed(Rigidbody2D& rb) {
  PhysicsBody& pb = rb.body_;
  if (!pb.body) return;
  for (b2Fixture* f = pb.body->GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* c = ColliderOf(f);
    c->fixture_ = nullptr;
    c->body_ = nullptr;
  }
  DestroyBody(pb);
}

void PhysicsWorld::ColliderEnabled(Collider2D& c) {
  if (auto* rb = c.GetComponent<Rigidbody2D>()) {
    // The Rigidbody2D's own OnEnable switches the body on.
    PhysicsBody& pb = EnsureBody(*rb);
    if (!c.fixture_) {
      c.CreateFixture(pb);
      rb->ApplyMass();
    }
    return;
  }
  if (!c.ownBody_.body) {
    CreateBody(c.ownBody_, *c.gameObject(), nullptr);
    c.CreateFixture(c.ownBody_);
  }
  Enable(c.ownBody_);
}

void PhysicsWorld::ColliderDisabled(Collider2D& c) {
  if (!c.body_) return;
  if (c.body_ == &c.ownBody_) {
    Disable(c.ownBody_);
  } else if (c.gameObject()->activeInHierarchy()) {
    // Only this collider was switched off: the Rigidbody2D carries on without the shape. (When
    // the whole object hides, the Rigidbody2D switches the body off instead.)
    RemoveFixture(c);
  }
}

void PhysicsWorld::ColliderDestroyed(Collider2D& c) {
  if (!c.body_) return;
  if (c.body_ == &c.ownBody_) {
    DestroyBody(c.ownBody_);
    c.body_ = nullptr;
    c.fixture_ = nullptr;
  } else {
    RemoveFixture(c);
  }
}

}  // namespace engine
