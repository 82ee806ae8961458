/*
 * Keeps a level's reusable objects, made once from templates and then served by tag. Awake
 * publishes the pool and loads the templates, Start has the stock copy them, and GetPooledObject
 * asks the stock for a hidden copy or a new one. Awake has to come before Start, because the
 * copies are made from the fields it loads. The stock turns a tag and a variant into a template
 * through the callback from Templates, so it knows nothing of the fields itself.
 */
#include "core/ObjectPooler.h"

#include <algorithm>
#include <array>

#include "core/Tags.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "platform/Log.h"

using engine::GameObject;

namespace {

// Every template the pool copies, in the order the fields are declared, with its resource.
struct TemplateSlot {
  // A member pointer rather than an object pointer, so one constant table serves whichever pool
  // LoadPrefab runs on.
  GameObject* ObjectPooler::*field;
  const char* resource;
};
// The size is written out: with fewer rows than 25 the rest would be null entries that LoadPrefab
// still walks, so change it together with the rows.
constexpr std::array<TemplateSlot, 25> kTemplates{{
    {&ObjectPooler::pfPlatform1, "Items/Platform9x1"},
    {&ObjectPooler::pfBG21, "Items/pfBG21"},
    {&ObjectPooler::pfBG22, "Items/pfBG22"},
    {&ObjectPooler::pfBG23, "Items/pfBG23"},
    {&ObjectPooler::pfLandscape1, "Items/pfBalloon1"},
    {&ObjectPooler::pfLandscape2, "Items/pfBalloon2"},
    {&ObjectPooler::pfLandscape3, "Items/pfBalloon3"},
    {&ObjectPooler::pfLandscape4, "Items/pfBalloon4"},
    {&ObjectPooler::pfLandscape5, "Items/pfBalloon5"},
    {&ObjectPooler::pfBullet, "Items/pfBullet"},
    {&ObjectPooler::pfCrowIdle, "Items/pfCrowIdle"},
    {&ObjectPooler::pfCrowFly, "Items/pfCrowFly"},
    {&ObjectPooler::pfCoin, "Items/pfCoin"},
    {&ObjectPooler::pfFireBall, "Items/pfFireBall"},
    {&ObjectPooler::pfFloatTile, "Items/pfFloatTile"},
    {&ObjectPooler::pfAirBullet, "Items/pfAirBullet"},
    {&ObjectPooler::pfHammer, "Items/pfHammer"},
    {&ObjectPooler::pfTree1, "Items/pfTree1"},
    {&ObjectPooler::pfTree2, "Items/pfTree2"},
    {&ObjectPooler::pfLaserDown, "Items/pfLaserDown"},
    {&ObjectPooler::pfLaserUp, "Items/pfLaserUp"},
    {&ObjectPooler::pfCoinAnimation, "Items/pfCoinAnimation"},
    {&ObjectPooler::pfCoinTree, "Items/pfCoinTree"},
    {&ObjectPooler::pfBirdIdle, "Items/pfBirdIdle"},
    {&ObjectPooler::pfRing, "Items/pfRing"},
}};

}  // namespace

// ---------------------------------------------------------------- Stock

void ObjectPooler::Stock::Clear(std::vector<GameObject*>& all, size_t expected) {
  // Only the pointers are dropped here; the objects themselves are not destroyed.
  all = {};
  all.reserve(expected);
  byTag_.clear();
  bounded_.clear();
}

// Creation order decides, and nothing is marked as taken: two requests in a row get the same
// object unless the first caller activates it in between.
GameObject* ObjectPooler::Stock::FirstFree(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (!o->activeInHierarchy()) return o;  // hidden itself or through a parent: free either way
  return nullptr;
}

// Asked by Get before it grows a tag. With 1023 objects one more may be made; with 1024 the answer
// is true.
bool ObjectPooler::Stock::AtBound(const GameObject& poolObject, std::string_view tag) {
  const auto it = byTag_.find(tag);
  if (it == byTag_.end() || it->second.size() < kMaxPerTag) return false;
  if (std::find(bounded_.begin(), bounded_.end(), tag) == bounded_.end()) {
    bounded_.emplace_back(tag);
    platform::Log::Line("pool '" + poolObject.name() + "': \"" + std::string(tag) + "\" holds " +
                        std::to_string(kMaxPerTag) + " objects, its most; requests beyond that get none");
  }
  return true;
}

GameObject* ObjectPooler::Stock::Make(GameObject& poolObject, const GameObject* original, GameObject* newParent,
                                      std::string_view tag, std::vector<GameObject*>& all, bool once) {
  if (!original) {
    // Get passes `once` because a request can fail again and again; Fill passes false and logs
    // every copy it had to skip.
    if (once) {
      if (std::find(reported_.begin(), reported_.end(), tag) != reported_.end()) return nullptr;
      reported_.emplace_back(tag);
    }
    platform::Log::Line("pool '" + poolObject.name() + "': no template for \"" + std::string(tag) +
                        "\"; object skipped");
    return nullptr;
  }
  GameObject* copy = poolObject.scene()->Instantiate(*original);
  copy->SetParent(&poolObject);
  copy->SetParent(newParent, true);
  // FirstFree takes inactive objects as free, so a copy left active would count as in use from the
  // start.
  copy->SetActive(false);
  all.push_back(copy);
  byTag_[copy->tag()].push_back(copy);  // indexed by the tag it carries, which is what requests match
  return copy;
}

// ---------------------------------------------------------------- ObjectPooler

void ObjectPooler::Awake() {
  SharedInstance = this;
  LoadPrefab();
}

void ObjectPooler::OnDestroy() {
  // Another pool may have published itself already; its pointer must survive the end of this one.
  if (SharedInstance == this) SharedInstance = nullptr;
}

// A resource that does not load leaves its field as it was, null by default, and Make then reports
// the missing template.
void ObjectPooler::LoadPrefab() {
  for (const TemplateSlot& slot : kTemplates)
    if (GameObject* found = engine::Resources::Load(slot.resource)) this->*slot.field = found;
}

GameObject* ObjectPooler::GetPrefab(int prefabIndex, std::string_view prefabType) const {
  // Variant indexes 0 and 1 both give the first variant.
  if (prefabType == tags::Platform1) return pfPlatform1;
  if (prefabType == tags::Background) return prefabIndex == 2 ? pfBG22 : prefabIndex == 3 ? pfBG23 : pfBG21;
  if (prefabType == tags::Landscape) {
    switch (prefabIndex) {
      case 2: return pfLandscape2;
      case 3: return pfLandscape3;
      case 4: return pfLandscape4;
      case 5: return pfLandscape5;
      default: return pfLandscape1;
    }
  }
  if (prefabType == tags::Bullet) return pfBullet;
  if (prefabType == tags::CrowIdle) return pfCrowIdle;
  if (prefabType == tags::CrowFly) return pfCrowFly;
  if (prefabType == tags::Coin) return pfCoin;
  if (prefabType == tags::FireBall) return pfFireBall;
  if (prefabType == tags::FloatTile) return pfFloatTile;
  if (prefabType == tags::AirBullet) return pfAirBullet;
  if (prefabType == tags::Hammer) return pfHammer;
  if (prefabType == tags::Tree) return prefabIndex == 2 ? pfTree2 : pfTree1;
  if (prefabType == tags::LaserDown) return pfLaserDown;
  if (prefabType == tags::LaserUp) return pfLaserUp;
  if (prefabType == tags::CoinAnimation) return pfCoinAnimation;
  if (prefabType == tags::CoinTree) return pfCoinTree;
  if (prefabType == tags::BirdIdle) return pfBirdIdle;
  if (prefabType == tags::Ring) return pfRing;
  // An unknown tag gets the platform, so it does not count as a missing template. The copy is
  // indexed under the platform's own tag, not the one asked for.
  return pfPlatform1;
}

// The return type is deduced, so this body must stay above Start and GetPooledObject, which call
// it.
auto ObjectPooler::Templates() const {
  return [this](const ObjectPoolItem& item, int variant) { return GetPrefab(variant, item.prefabType); };
}

void ObjectPooler::Start() { stock_.Fill(*gameObject(), itemsToPool, pooledObjects, index, Templates()); }

GameObject* ObjectPooler::GetPooledObject(std::string_view tag) {
  return stock_.Get(tag, *gameObject(), itemsToPool, pooledObjects, index, Templates());
}
