/*
 * Keeps a tree of objects in step with its scene. Activity flows down the tree: SetActive and
 * SetParent work out activeInHierarchy_ again from the parent, and where it changes the scene is
 * told about each component before the children follow. CloneTree makes a copy that belongs to no
 * scene and so is inactive, whatever its own flags say; SetSceneRecursive registers a whole tree
 * with a scene.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name)
    : transform(this), name_(std::move(name)), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
}

GameObject::~GameObject() {
  if (handle_) handle_->object = nullptr;
}

void GameObject::SetTag(std::string_view tag) {
  // The index call needs the old tag, so it comes before the assignment overwrites it.
  if (scene_) scene_->IndexTag(this, tag_, false);
  tag_ = tag;
  if (scene_) scene_->IndexTag(this, tag_, true);
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  // Even with its own flag on, an object is inactive under an inactive parent, outside a scene,
  // while the scene is building or once destroyed.
  const bool now = parentActive && activeSelf_ && scene_ && !scene_->building() && !destroyed_;
  if (now == activeInHierarchy_) return;  // children depend only on this, so they are unchanged
  // Stored before the scene is told, so code run by a component going live or leaving already sees
  // the new state.
  activeInHierarchy_ = now;
  if (now) {
    // Counted by index because a component going live may add another to this object, and the
    // growing vector would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) scene_->BecomeLive(components_[i].get());
  } else {
    ++handle_->hideCount;  // ends the sequences started on this object
    for (auto& c : components_) scene_->LeaveLive(c.get());
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(now);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Taken under the old parent, since the same local values under the new one would mean another
  // place.
  const Vector3 world = transform.position();
  const float worldRot = transform.rotation();
  std::unique_ptr<GameObject> self;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      // Ownership leaves the list before the erase, which would otherwise destroy this object in
      // the middle of its own method.
      self = std::move(*it);
      list.erase(it);
    }
  };
  if (parent_) {
    take(parent_->children_);
  } else if (scene_) {
    take(scene_->roots_);
  }
  if (!self) return;  // a template root has no owner to move from; nothing to do
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else if (scene_) {
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform.SetPosition(world);
    transform.SetRotation(worldRot);
  } else {
    transform.Touch();
  }
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

GameObject* GameObject::CreateChild(std::string name) {
  if (scene_) return scene_->CreateObject(std::move(name), this);
  auto child = std::make_unique<GameObject>(std::move(name));
  child->parent_ = this;
  GameObject* raw = child.get();
  children_.push_back(std::move(child));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before the scene hears of the component, whose callbacks may reach for their object at
  // once.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (scene_) {
    scene_->RegisterComponent(raw);
    if (activeInHierarchy_) scene_->BecomeLive(raw);
  }
}

std::unique_ptr<GameObject> GameObject::CloneTree() const {
  std::vector<std::pair<const GameObject*, GameObject*>> map;
  auto copy = CloneTreeInto(map);
  auto lookup = [&map](const GameObject* original) -> GameObject* {
    for (auto& [from, to] : map)
      if (from == original) return to;
    return nullptr;
  };
  // Remapping waits until the whole tree is copied: a root's components are cloned before its
  // children, so a reference from the root to a child has no counterpart in the map until then.
  for (auto& [from, to] : map)
    for (auto& c : to->components_) c->RemapReferences(lookup);
  return copy;
}

std::unique_ptr<GameObject> GameObject::CloneTreeInto(
    std::vector<std::pair<const GameObject*, GameObject*>>& map) const {
  auto copy = std::make_unique<GameObject>(name_);
  map.emplace_back(this, copy.get());
  copy->tag_ = tag_;
  copy->layer = layer;
  copy->activeSelf_ = activeSelf_;
  copy->transform.local_ = transform.local_;
  copy->transform.localRotation_ = transform.localRotation_;
  copy->transform.scale_ = transform.scale_;
  for (auto& c : components_) {
    auto cc = c->Clone();
    cc->gameObject_ = copy.get();
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : children_) {
    auto cc = ch->CloneTreeInto(map);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  scene->RegisterObject(this);
  for (auto& c : components_) scene->RegisterComponent(c.get());
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

void Show(GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// Switches the whole object, with its other components and children, where SetEnabled would touch
// this component alone.
void Show(Component* component, bool on) {
  if (component) component->gameObject()->SetActive(on);
}

}  // namespace engine
