/*
 * Runs the life of a scene's objects from adoption to destruction. New objects get their owner and
 * scene in Adopt; BecomeLive then runs Awake and OnEnable and queues Start, and the update phases
 * call live, started components in execution order. Destroy only queues an object, so it is still
 * there for the rest of the phase, and ProcessDestroyQueue frees it once due. Callbacks may add
 * components while a phase is looping, so the component loops go by index and destroyed entries
 * are nulled rather than erased.
 */
#include "engine/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/Time.h"
#include "platform/Log.h"

namespace engine {

namespace {

std::string TypeName(const Component& c) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(c).name();
  // __cxa_demangle allocates its result with malloc, so it goes back through free, which accepts
  // the null left by a failure.
  std::free(demangled);
  return name;
}

// Keeps the order of the rest, so look-ups still prefer the earliest registered object. A missing
// value is ignored.
template <class T> void EraseValue(std::vector<T*>& list, T* value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

void Scene::LogCallbackError(Component& c, const char* what, const std::exception& e) {
  platform::Log::Line("error in " + TypeName(c) + "." + what + " on '" +
                      (c.gameObject() ? c.gameObject()->name() : std::string("?")) + "': " + e.what());
}

// ---------------------------------------------------------------- object tree

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return Adopt(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* Scene::Instantiate(const GameObject& original, Vector3 position, float rotation,
                               GameObject* parent) {
  auto copy = original.CloneTree();
  GameObject* raw = copy.get();
  // Place it before it wakes up so Awake and OnEnable (and a physics body) see the final spot.
  const bool wasActive = raw->activeSelf_;
  raw->activeSelf_ = false;
  Adopt(std::move(copy), parent);
  raw->transform.SetPosition(position);
  raw->transform.SetRotation(rotation);
  // A copy of an inactive original stays asleep; otherwise it wakes here, provided its parent is
  // active.
  raw->SetActive(wasActive);
  return raw;
}

GameObject* Scene::Instantiate(const GameObject& original) {
  return Instantiate(original, original.transform.position(), original.transform.rotation());
}

// Moves ownership into the parent's children or the roots. Parent and scene are set before the
// refresh, because components woken by it may use both.
GameObject* Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  raw->SetSceneRecursive(this);
  raw->RefreshActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  return raw;
}

void Scene::FinishBuilding() {
  if (!building_) return;
  // Cleared before the loop, since callbacks are held back while it is set. The loop indexes
  // roots_ because an Awake may add a root and reallocate the vector.
  building_ = false;
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshActiveInHierarchy(true);
}

void Scene::Destroy(GameObject* object, float delay) {
  if (!object || object->scene_ != this || object->destroyed_) return;
  // Due times are absolute: at 3.0 s a delay of 0.5 gives 3.5, and a zero delay is due at the next
  // ProcessDestroyQueue.
  destroyQueue_.emplace_back(object, Time::timeAsDouble() + delay);
}

void Scene::ProcessDestroyQueue() {
  if (destroyQueue_.empty()) return;
  // The slack absorbs rounding in the summed frame times: an entry due at 3.5 is already taken at
  // 3.4999995.
  const double now = Time::timeAsDouble() + 1e-6;
  // Take the due entries first: destroying may queue more, and a parent's destruction takes its
  // children, so each object is checked through its handle before it is touched.
  std::vector<std::shared_ptr<ObjectHandle>> due;
  // Compacts in place: due entries leave as handles, later ones slide forward in their old order.
  // This ends before any destruction, as DestroyRecursive edits the same queue.
  auto keep = destroyQueue_.begin();
  for (auto& entry : destroyQueue_) {
    if (entry.second <= now) {
      due.push_back(entry.first->handle());
    } else {
      *keep++ = entry;
    }
  }
  destroyQueue_.erase(keep, destroyQueue_.end());
  for (auto& h : due)
    if (h->object && !h->object->destroyed_) DestroyNow(h->object);
  // Nulled entries are squeezed out here, between phases; erasing inside a component loop would
  // shift the indexes and skip a component.
  if (componentsDirty_) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    componentsDirty_ = false;
  }
}

void Scene::DestroyNow(GameObject* o) {
  // Entries for objects inside the tree being destroyed must not outlive it.
  o->SetActive(false);
  // Callbacks and index removal need the objects intact, so this comes before the owner's erase
  // frees them.
  DestroyRecursive(o);
  std::vector<std::unique_ptr<GameObject>>& owner = o->parent_ ? o->parent_->children_ : roots_;
  auto it = std::find_if(owner.begin(), owner.end(), [o](auto& p) { return p.get() == o; });
  if (it != owner.end()) owner.erase(it);  // frees the tree
}

// Children go before their parent's own components, so a parent's OnDestroy runs after those of
// its children. Setting destroyed_ first makes Destroy ignore the object if a callback asks again.
// Components that never had Awake get no OnDestroy.
void Scene::DestroyRecursive(GameObject* o) {
  o->destroyed_ = true;
  for (auto& ch : o->children_) DestroyRecursive(ch.get());
  for (auto& c : o->components_) {
    Component* raw = c.get();
    if (raw->awoken_) Invoke(*raw, "OnDestroy", [raw] { raw->OnDestroy(); });
    UnregisterComponent(raw);
  }
  UnregisterObject(o);
  // Whoever still holds the handle, such as a timed sequence or a second due entry, now sees that
  // the object is gone.
  o->handle_->object = nullptr;
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [o](auto& e) { return e.first == o; }),
                      destroyQueue_.end());
}

void Scene::DestroyAll() {
  for (auto& r : roots_) {
    r->SetActive(false);
    DestroyRecursive(r.get());
  }
  roots_.clear();
  components_.clear();
  pendingStart_.clear();
  destroyQueue_.clear();
  sequences_ = {};
  // Services go after all objects, so an OnDestroy can still reach them.
  services_.clear();
  serviceOrder_.clear();
}

// ---------------------------------------------------------------- indexes

void Scene::RegisterObject(GameObject* o) {
  ++objectCount_;
  IndexTag(o, o->tag_, true);
  IndexName(o, o->name_, true);
}

void Scene::UnregisterObject(GameObject* o) {
  --objectCount_;
  IndexTag(o, o->tag_, false);
  IndexName(o, o->name_, false);
}

namespace {
// Adds `o` to, or removes it from, the list kept under `key` in a look-up index.
void Index(std::unordered_map<std::string, std::vector<GameObject*>>& index, const std::string& key, GameObject* o,
           bool add) {
  if (add) {
    index[key].push_back(o);
  } else if (auto it = index.find(key); it != index.end()) {
    EraseValue(it->second, o);
  }
}
}  // namespace

void Scene::IndexTag(GameObject* o, const std::string& tag, bool add) { Index(byTag_, tag, o, add); }

void Scene::IndexName(GameObject* o, const std::string& name, bool add) { Index(byName_, name, o, add); }

void Scene::RegisterComponent(Component* c) {
  c->order_ = nextOrder_++;
  // Keep components_ sorted by execution order; a new one goes after its equals.
  auto pos = std::upper_bound(components_.begin(), components_.end(), c, [](Component* a, Component* b) {
    if (!b) return false;
    return a->ExecutionOrder() < b->ExecutionOrder();
  });
  components_.insert(pos, c);
  byType_[std::type_index(typeid(*c))].push_back(c);
}

void Scene::UnregisterComponent(Component* c) {
  // The slot is nulled, not erased, to keep the positions of a running loop. The type index is
  // keyed by the dynamic type, so the component must still be alive here.
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) {
    *it = nullptr;
    componentsDirty_ = true;
  }
  if (auto t = byType_.find(std::type_index(typeid(*c))); t != byType_.end()) EraseValue(t->second, c);
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

// Replaces the contents of `out`, so an unknown tag leaves it empty. Inactive objects stay indexed
// and are filtered on each call.
void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  out.clear();
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) out.push_back(o);
}

GameObject* Scene::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void Scene::BecomeLive(Component* c) {
  // Awake runs once in a component's life; the flag is set first so that a nested activation
  // cannot run it again.
  if (!c->awoken_) {
    c->awoken_ = true;
    Invoke(*c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have hidden its own object or disabled itself.
  if (!c->enabled_ || !c->gameObject_->activeInHierarchy() || c->live_) return;
  // Set before OnEnable, so a nested call returns early instead of enabling twice.
  c->live_ = true;
  Invoke(*c, "OnEnable", [c] { c->OnEnable(); });
  // startQueued_ prevents a second entry when the component is switched off and on before its
  // Start.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
}

void Scene::LeaveLive(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  Invoke(*c, "OnDisable", [c] { c->OnDisable(); });
}

void Scene::RunPendingStarts() {
  // Start may activate more objects, whose components then join the queue and start in the
  // same pass, so a frame never runs an Update before its component's Start.
  std::vector<Component*> batch;
  while (!pendingStart_.empty()) {
    batch.clear();
    // Swapping leaves pendingStart_ free to collect components that become live during this batch;
    // the outer loop takes them next.
    batch.swap(pendingStart_);
    batch.erase(std::remove(batch.begin(), batch.end(), nullptr), batch.end());
    // Sorts within one batch only, with ties in queue order: orders 0, -10, 0 start as -10, then
    // the two zeros as queued.
    std::stable_sort(batch.begin(), batch.end(),
                     [](Component* a, Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->started_ || !c->live_) continue;  // queued again when it next becomes live
      // Set before the call, so a Start that throws is not tried again.
      c->started_ = true;
      Invoke(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Scene::RunFixedUpdate(float dt) {
  // Makes Time::deltaTime() return the fixed step for the callbacks and services below, including
  // any Start run here.
  Time::SetInFixedStep(true);
  RunPendingStarts();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) Invoke(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
  }
  for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->FixedStep(dt);
  Time::SetInFixedStep(false);
}

void Scene::InterpolateDrawing(float fraction) {
  for (SceneService* service : serviceOrder_) service->Interpolate(fraction);
}

void Scene::RunUpdate() {
  // Starts components that became live since the last pass, also in frames without a physics step.
  RunPendingStarts();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) Invoke(*c, "Update", [c] { c->Update(); });
  }
}

void Scene::RunLateUpdate() {
  // No pending starts run here, so a component that became live during Update gets its first
  // LateUpdate only after its Start in a later pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) Invoke(*c, "LateUpdate", [c] { c->LateUpdate(); });
  }
}

void Scene::DeliverFocusLost() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // started_ is not required, so a component may hear this before its Start.
    if (c && c->live_) Invoke(*c, "OnFocusLost", [c] { c->OnFocusLost(); });
  }
}

void Scene::DeliverTriggerEnter(GameObject& object, Collider2D& other) {
  GameObject* o = &object;
  if (!o->activeInHierarchy()) return;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    if (c->live_) Invoke(*c, "OnTriggerEnter2D", [c, &other] { c->OnTriggerEnter2D(other); });
    if (!o->activeInHierarchy()) break;  // the object hid itself: its other components stay quiet
  }
}

void Scene::AddSequence(Component& owner, float seconds, std::function<void()> step) {
  const auto& handle = owner.gameObject()->handle();
  // Remembers the owner's hideCount, which RunSequences compares later. Equal due times run in the
  // order added, through nextOrder_.
  sequences_.push({Time::timeAsDouble() + seconds, nextOrder_++, handle, handle->hideCount, std::move(step)});
}

void Scene::RunSequences() {
  const double now = Time::timeAsDouble() + 1e-6;
  while (!sequences_.empty() && sequences_.top().due <= now) {
    // Copied and popped before it runs, because the step may add sequences; one added with zero
    // seconds runs in this same call.
    PendingSequence s = sequences_.top();
    sequences_.pop();
    GameObject* o = s.owner->object;
    // Drops the sequence for good if its owner is gone or inactive, or if hideCount has changed
    // since it was added.
    if (!o || s.owner->hideCount != s.hideCount || !o->activeInHierarchy()) continue;
    try {
      s.step();
    } catch (const std::exception& e) {
      platform::Log::Line(std::string("error in a timed sequence on '") + o->name() + "': " + e.what());
    }
  }
}

}  // namespace engine
