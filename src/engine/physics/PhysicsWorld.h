#pragma once
// The Box2D world of one scene, created on first use by Scene::Service<PhysicsWorld>(). Each
// physics step it moves the bodies whose objects game code moved, steps the simulation, writes
// the moving bodies back to their transforms and reports the triggers entered during the step.
// Bodies of hidden objects are switched off, not destroyed, so pooled objects cost nothing to
// hide and show; only the enabled bodies are walked each step.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public SceneService {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(float dt) override;
  // Draws each moving body between where the last step found it and where it left it, so motion
  // is smooth at any display rate; a body moved by game code since is drawn where it is.
  void Interpolate(float fraction) override;
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask = ~0) const;

  size_t bodyCount() const;                                   // enabled or not
  size_t enabledBodyCount() const { return enabled_.size(); }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  class TriggerCollector;

  // Lifecycle of the components, called from their callbacks.
  void RigidbodyEnabled(Rigidbody2D& rb);
  void RigidbodyDestroyed(Rigidbody2D& rb);
  void ColliderEnabled(Collider2D& c);
  void ColliderDisabled(Collider2D& c);
  void ColliderDestroyed(Collider2D& c);

  PhysicsBody& EnsureBody(Rigidbody2D& rb);
  void CreateBody(PhysicsBody& pb, GameObject& object, Rigidbody2D* rb);
  void DestroyBody(PhysicsBody& pb);
  void Enable(PhysicsBody& pb);
  void Disable(PhysicsBody& pb);
  // Takes a collider's shape off its Rigidbody2D's body.
  void RemoveFixture(Collider2D& c);
  // Game code's changes (transform, settings) onto the Box2D body; `force` as if it had moved.
  void PushToBox2D(PhysicsBody& pb, bool force);
  void PullFromBox2D(PhysicsBody& pb);
  void DeliverTriggers();

  Scene& scene_;
  std::unique_ptr<TriggerCollector> triggers_;  // outlives the world that reports to it
  std::unique_ptr<b2World> world_;
  std::vector<PhysicsBody*> enabled_;
  std::vector<std::pair<Collider2D*, Collider2D*>> delivering_;   // reused buffers: no per-step allocation
  std::vector<std::pair<GameObject*, GameObject*>> delivered_;
};

}  // namespace engine
