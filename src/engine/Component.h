#pragma once
// Base of every behaviour attached to a GameObject. The runtime calls the virtual callbacks:
//   Awake      once, when the object is first active in the scene (at creation for an active one)
//   OnEnable   each time the component becomes live (object active in hierarchy and enabled)
//   Start      once, before the component's first Update (or FixedUpdate)
//   FixedUpdate every physics step, Update every frame, LateUpdate after the frame's sequences
//   OnTriggerEnter2D when another collider starts touching one of the object's triggers
//   OnDisable  when it stops being live; OnDestroy when its object is destroyed
//   OnFocusLost when the window lost focus (a phone sent to the background), to live components
// Settings and references are public fields of the derived types. Components are copied when a
// template is instantiated: derive from ComponentBase<T> to get the copy hook for free.
#include <functional>
#include <memory>

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnDestroy() {}
  virtual void OnFocusLost() {}

  // Lower runs earlier among components of the same frame phase (the pool before its users).
  virtual int ExecutionOrder() const { return 0; }
  // Deep copy used by Instantiate; the copy is attached to the new object afterwards.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Called on the copy after its whole object tree was copied from a template, with a function
  // that maps an object of the template's tree to its copy (nullptr for objects outside it), so
  // references into the template's own tree can be pointed at the copy's tree.
  virtual void RemapReferences(const std::function<GameObject*(const GameObject*)>& /*map*/) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Live: enabled and its object active in the scene.
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;

  // Runs `step` after `seconds` of game time on the game thread, unless the object is hidden
  // (deactivated, or destroyed) before then.
  void StartSequence(float seconds, std::function<void()> step);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable delivered without a matching OnDisable
  unsigned long long order_ = 0;  // creation sequence, for stable ordering
};

template <class Derived, class Base = Component>
class ComponentBase : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
}  // namespace engine
