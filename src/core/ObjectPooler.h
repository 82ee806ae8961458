#pragma once
// The level's one pool of world objects. Ground tiles, scenery, pickups, birds, hazards, crow
// shots and coin flights are all copied from their templates here, hidden, when the level
// starts, and handed out on request by pool tag (the object tag each template carries). An
// object goes back simply by being deactivated: the pool never takes objects back and never
// destroys them, so a running level allocates no world objects once it has warmed up.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Tags.h"
#include "engine/Component.h"
#include "engine/Random.h"

namespace engine {
class GameObject;
}  // namespace engine

class ObjectPooler : public engine::ComponentBase<ObjectPooler> {
 public:
  struct ObjectPoolItem {
    int amountToPool = 0;                     // copies made when the level starts
    bool shouldExpand = false;                // make one more when a request finds none free
    engine::GameObject* newParent = nullptr;  // where the copies live; nullptr = scene root
    int prefabTotal = 1;                      // how many template variants the tag has
    std::string prefabType;                   // the pool tag

    // One configuration line: a tag, how many copies, whether it grows, how many variants.
    static ObjectPoolItem Of(std::string tag, int amount, bool expand, int variants = 1) {
      ObjectPoolItem item;
      item.amountToPool = amount;
      item.shouldExpand = expand;
      item.prefabTotal = variants;
      item.prefabType = std::move(tag);
      return item;
    }
  };

  // The objects a pool made, in creation order, indexed by tag so that a request walks only the
  // objects of its own kind. Tags of pooled objects never change, so the index stays exact: the
  // first free object of a tag's list is the first free one with that tag in creation order.
  // Used by every pool of the game (ObjectPooler, PrefabPool).
  class Stock {
   public:
    // Makes the pool's copies of every item, in item order, into `all` (emptied first).
    // `templateFor(item, index)` gives the template of a copy from the variant index drawn.
    template <class Item, class TemplateFor>
    void Fill(engine::GameObject& poolObject, const std::vector<Item>& items, std::vector<engine::GameObject*>& all,
              int& index, TemplateFor templateFor);
    // The first hidden object tagged `tag`; otherwise a new copy from the first item of that tag
    // that may expand; otherwise nullptr. The object is returned hidden, where it was left.
    template <class Item, class TemplateFor>
    engine::GameObject* Get(std::string_view tag, engine::GameObject& poolObject, const std::vector<Item>& items,
                            std::vector<engine::GameObject*>& all, int& index, TemplateFor templateFor);

    // The most objects one tag grows to. Far more than the screen can show at once; what a level
    // text asks beyond it is left out, so no level exhausts memory or makes a frame walk a list
    // of millions.
    static constexpr size_t kMaxPerTag = 1024;

   private:
    struct TagHash {
      using is_transparent = void;
      size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Clear(std::vector<engine::GameObject*>& all, size_t expected);
    // True (and one log line per tag) when `tag` already holds kMaxPerTag objects.
    bool AtBound(const engine::GameObject& poolObject, std::string_view tag);
    engine::GameObject* FirstFree(std::string_view tag) const;
    // A hidden copy of `original`, first under the pool's own object, then moved under
    // `newParent` keeping its world position. nullptr (and a log line) when there is no template;
    // with `once` the line is written only for the first miss of that tag.
    engine::GameObject* Make(engine::GameObject& poolObject, const engine::GameObject* original,
                             engine::GameObject* newParent, std::string_view tag, std::vector<engine::GameObject*>& all,
                             bool once);

    std::unordered_map<std::string, std::vector<engine::GameObject*>, TagHash, std::equal_to<>> byTag_;
    std::vector<std::string> reported_;  // tags whose failing growth was logged already
    std::vector<std::string> bounded_;   // tags whose reaching the bound was logged already
  };

  static inline ObjectPooler* SharedInstance = nullptr;

  std::vector<engine::GameObject*> pooledObjects;  // every object of the pool, in creation order
  std::vector<ObjectPoolItem> itemsToPool;
  int index = 0;  // the template variant drawn last

  // Templates, loaded from "Items/..." in Awake.
  engine::GameObject* pfPlatform1 = nullptr;
  engine::GameObject* pfBG21 = nullptr;
  engine::GameObject* pfBG22 = nullptr;
  engine::GameObject* pfBG23 = nullptr;
  engine::GameObject* pfLandscape1 = nullptr;
  engine::GameObject* pfLandscape2 = nullptr;
  engine::GameObject* pfLandscape3 = nullptr;
  engine::GameObject* pfLandscape4 = nullptr;
  engine::GameObject* pfLandscape5 = nullptr;
  engine::GameObject* pfBullet = nullptr;
  engine::GameObject* pfCrowIdle = nullptr;
  engine::GameObject* pfCrowFly = nullptr;
  engine::GameObject* pfCoin = nullptr;
  engine::GameObject* pfFireBall = nullptr;
  engine::GameObject* pfFloatTile = nullptr;
  engine::GameObject* pfAirBullet = nullptr;
  engine::GameObject* pfHammer = nullptr;
  engine::GameObject* pfTree1 = nullptr;
  engine::GameObject* pfTree2 = nullptr;
  engine::GameObject* pfLaserDown = nullptr;
  engine::GameObject* pfLaserUp = nullptr;
  engine::GameObject* pfCoinAnimation = nullptr;
  engine::GameObject* pfCoinTree = nullptr;
  engine::GameObject* pfBirdIdle = nullptr;
  engine::GameObject* pfRing = nullptr;

  // Before the components that draw from the pool in their own Start.
  int ExecutionOrder() const override { return -100; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A hidden object tagged `tag` for the caller to place and activate, or nullptr.
  engine::GameObject* GetPooledObject(std::string_view tag);

 private:
  void LoadPrefab();
  engine::GameObject* GetPrefab(int prefabIndex, std::string_view prefabType) const;
  auto Templates() const;  // an item's template from the variant drawn, for the stock

  Stock stock_;
};

// ---------------------------------------------------------------- Stock templates

template <class Item, class TemplateFor>
void ObjectPooler::Stock::Fill(engine::GameObject& poolObject, const std::vector<Item>& items,
                               std::vector<engine::GameObject*>& all, int& index, TemplateFor templateFor) {
  size_t expected = 0;
  for (const Item& item : items) expected += item.amountToPool > 0 ? static_cast<size_t>(item.amountToPool) : 0;
  Clear(all, expected);
  for (const Item& item : items) {
    for (int i = 0; i < item.amountToPool; ++i) {
      // More copies than variants: pick variants at random; otherwise one copy of each in turn.
      index = item.amountToPool > item.prefabTotal ? engine::Random::Range(0, item.prefabTotal) : i;
      Make(poolObject, templateFor(item, index), item.newParent, item.prefabType, all, false);
    }
  }
}

template <class Item, class TemplateFor>
engine::GameObject* ObjectPooler::Stock::Get(std::string_view tag, engine::GameObject& poolObject,
                                             const std::vector<Item>& items, std::vector<engine::GameObject*>& all,
                                             int& index, TemplateFor templateFor) {
  if (engine::GameObject* free = FirstFree(tag)) return free;
  // Scenery and coins flying to the counter are asked for as frames are drawn: their draws come
  // from the looks stream, so they never shift the numbers the run's own steps draw.
  const bool looks = tag == tags::Background || tag == tags::Landscape || tag == tags::CoinAnimation;
  engine::RandomStream* looksStream = looks ? &engine::Random::Looks() : nullptr;
  for (const Item& item : items) {
    // Drawn for every item looked at, so a seeded run repeats whatever the pool holds.
    index = looksStream ? looksStream->Range(0, item.prefabTotal) : engine::Random::Range(0, item.prefabTotal);
    if (item.prefabType == tag && item.shouldExpand) {
      if (AtBound(poolObject, tag)) return nullptr;
      return Make(poolObject, templateFor(item, index), item.newParent, item.prefabType, all, true);
    }
  }
  return nullptr;
}
