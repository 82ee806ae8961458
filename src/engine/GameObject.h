#pragma once
// An object of a scene (or of a template outside every scene): name, tag, layer, active flag,
// parent and children, a Transform and components. A GameObject owns its children; the scene
// owns its root objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

// A small shared record that outlives its object, so delayed work can tell whether the object it
// was started on is still there and has not been hidden since.
struct ObjectHandle {
  class GameObject* object = nullptr;
  uint64_t hideCount = 0;
};

class GameObject {
 public:
  // The tag of an object given no tag.
  static constexpr std::string_view kUntagged = "Untagged";

  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer = 0;

  Transform transform;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  // The first direct child named `name` (active or not), or nullptr.
  GameObject* FindChild(std::string_view name) const;
  // Moves this object under `newParent` (nullptr = scene root), keeping its world position when
  // asked. Both must belong to the same scene (or the same template tree).
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // Creates a child object, owned by this one, in the same scene.
  GameObject* CreateChild(std::string name);

  Scene* scene() const { return scene_; }

  template <class T, class... Args> T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First match on this object or its descendants, active or not, depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = true) const {
    if (includeInactive || activeInHierarchy_)
      if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  // Deep copy (components included) of this object's tree, detached from any scene.
  std::unique_ptr<GameObject> CloneTree() const;

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> CloneTreeInto(std::vector<std::pair<const GameObject*, GameObject*>>& map) const;
  void SetSceneRecursive(Scene* scene);
  void RefreshActiveInHierarchy(bool parentActive);

  std::string name_;
  std::string tag_{kUntagged};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true only inside a running scene
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool destroyed_ = false;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<ObjectHandle> handle_;
};

// Shows or hides an element the screens may leave out: a scene built without it leaves the
// field that points at it null, and the code that drives it runs all the same.
void Show(GameObject* object, bool on);
void Show(Component* component, bool on);

}  // namespace engine
