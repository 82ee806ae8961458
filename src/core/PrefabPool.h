#pragma once
// A pool like ObjectPooler whose items name their template directly instead of by pool tag:
// for scenes that pool objects of their own. Copies are made hidden when the scene starts and
// handed out by object tag; deactivating a copy gives it back.
#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectPooler.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

class PrefabPool : public engine::ComponentBase<PrefabPool> {
 public:
  struct PrefabPoolItem {
    int amountToPool = 0;
    bool shouldExpand = false;
    engine::GameObject* newParent = nullptr;  // nullptr = scene root
    int prefabTotal = 1;
    std::string prefabType;                   // the tag the template carries
    engine::GameObject* prefabName = nullptr;  // the template
  };

  static inline PrefabPool* SharedInstance = nullptr;

  std::vector<engine::GameObject*> pooledPrefab;  // every object of the pool, in creation order
  std::vector<PrefabPoolItem> itemsToPool;
  int index = 0;  // drawn as ObjectPooler draws its variant; the template is the item's own

  int ExecutionOrder() const override { return -100; }
  void Awake() override { SharedInstance = this; }
  void Start() override;
  void OnDestroy() override;

  // A hidden object tagged `tag` for the caller to place and activate, or nullptr.
  engine::GameObject* GetPooledObject(std::string_view tag);

 private:
  ObjectPooler::Stock stock_;
};
