#pragma once
// A running scene: owns its root objects, keeps the lists the frame loop walks (components in
// execution order, components waiting for Start, timed sequences, objects to destroy) and the
// indexes that make look-ups by tag, name and component type cheap.
#include <exception>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class Collider2D;

// A per-scene service with a part in the physics step (the physics world is one).
class SceneService {
 public:
  virtual ~SceneService() = default;
  virtual void FixedStep(float /*dt*/) {}
  // Before drawing in real time: `fraction` (0..1) of the next physics step has passed.
  virtual void Interpolate(float /*fraction*/) {}
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // --- building and changing the object tree ---
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Deep copy of a template (or of any object) placed at a world position and rotation.
  GameObject* Instantiate(const GameObject& original, Vector3 position, float rotation = 0,
                          GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original);  // keeps the original's own placement
  // Marks the object for destruction at the end of the frame (or after `delay` seconds).
  void Destroy(GameObject* object, float delay = 0);

  // While a scene is being built no callback runs; FinishBuilding then wakes every object in
  // creation order (Awake, OnEnable) and queues every Start for the first frame.
  bool building() const { return building_; }
  void FinishBuilding();

  // --- look-ups (active objects only, as a game expects of "find") ---
  GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  GameObject* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Every component of exactly type T in the scene, active or not, in creation order.
  template <class T> const std::vector<Component*>& ComponentsOfType() const {
    static const std::vector<Component*> none;
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? none : it->second;
  }

  // --- services ---
  template <class T> T& Service() {
    auto key = std::type_index(typeid(T));
    auto it = services_.find(key);
    if (it == services_.end()) {
      auto created = std::make_unique<T>(*this);
      T* raw = created.get();
      services_.emplace(key, std::move(created));
      serviceOrder_.push_back(raw);
      return *raw;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T> T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- frame phases, driven by the Runtime ---
  void RunPendingStarts();
  void RunFixedUpdate(float dt);  // FixedUpdate of components, then the services' step
  // Real time only: lets the services place what they move between physics steps for drawing.
  void InterpolateDrawing(float fraction);
  void RunUpdate();
  void RunSequences();
  void RunLateUpdate();
  void ProcessDestroyQueue();
  void DestroyAll();  // scene unload: OnDestroy for everything
  // Called by the physics service after a step for each new trigger contact: every live
  // component of `object` hears that `other` entered.
  void DeliverTriggerEnter(GameObject& object, Collider2D& other);
  // Called by the frame loop when the window lost focus: every live component hears it.
  void DeliverFocusLost();

  void AddSequence(Component& owner, float seconds, std::function<void()> step);
  size_t pendingSequenceCount() const { return sequences_.size(); }
  size_t objectCount() const { return objectCount_; }

  // Runs a callback, logging (not propagating) an error thrown inside it: an error ends that
  // callback only and the game goes on with the next one. A template rather than a
  // std::function so the per-frame loops over every component call straight through.
  template <class Fn>
  static void Invoke(Component& c, const char* what, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogCallbackError(c, what, e);
    }
  }
  static void LogCallbackError(Component& c, const char* what, const std::exception& e);

 private:
  friend class GameObject;
  friend class Component;
  struct PendingSequence {
    double due;
    uint64_t order;
    std::shared_ptr<ObjectHandle> owner;
    uint64_t hideCount;
    std::function<void()> step;
  };
  struct LaterFirst {
    bool operator()(const PendingSequence& a, const PendingSequence& b) const {
      return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
  };

  GameObject* Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  void RegisterObject(GameObject* o);
  void UnregisterObject(GameObject* o);
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void IndexTag(GameObject* o, const std::string& tag, bool add);
  void IndexName(GameObject* o, const std::string& name, bool add);
  void BecomeLive(Component* c);
  void LeaveLive(Component* c);
  void DestroyNow(GameObject* o);
  void DestroyRecursive(GameObject* o);

  std::string name_;
  bool building_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // execution order, then creation order
  bool componentsDirty_ = false;        // destroyed entries are nulled and compacted later
  std::vector<Component*> pendingStart_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;
  std::priority_queue<PendingSequence, std::vector<PendingSequence>, LaterFirst> sequences_;
  std::vector<std::pair<GameObject*, double>> destroyQueue_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> serviceOrder_;
  uint64_t nextOrder_ = 0;
  size_t objectCount_ = 0;
};

}  // namespace engine
