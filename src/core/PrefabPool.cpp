/*
 * Fills and serves a pool through ObjectPooler's Stock, whose copies exist only after Start.
 */
#include "core/PrefabPool.h"

#include "engine/GameObject.h"

namespace {
// The variant drawn is ignored: an item has just one template.
const engine::GameObject* TemplateOf(const PrefabPool::PrefabPoolItem& item, int /*variant*/) {
  return item.prefabName;
}
}  // namespace

void PrefabPool::Start() { stock_.Fill(*gameObject(), itemsToPool, pooledPrefab, index, TemplateOf); }

void PrefabPool::OnDestroy() {
  if (SharedInstance == this) SharedInstance = nullptr;
}

engine::GameObject* PrefabPool::GetPooledObject(std::string_view tag) {
  return stock_.Get(tag, *gameObject(), itemsToPool, pooledPrefab, index, TemplateOf);
}
