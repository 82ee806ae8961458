// The pools in a running scene: filling from templates, handing out free objects by tag,
// taking back by deactivation, growing on demand, and the template variants per pool tag.
#include "core/ObjectPooler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/PrefabPool.h"
#include "world/WorldScene.h"

using engine::GameObject;
using world_test::Item;

namespace {

// Each test fills items, loads the scene and runs a frame before it looks at the pool. The order
// matters, because the pool reads its items when it fills. Tests that need a parent object set the
// items on the component themselves while the scene is being built.
class ObjectPoolerTest : public world_test::WorldTest {
 protected:
  // Takes a free object and shows it, as the generators do.
  GameObject* TakeAndShow(const char* tag) {
    // Showing the object is what marks it as taken. Two requests without SetActive between them
    // could return the same object, and null comes back when nothing is free.
    GameObject* o = pool().GetPooledObject(tag);
    if (o) o->SetActive(true);
    return o;
  }
};

TEST_F(ObjectPoolerTest, FixedPoolHandsOutEachObjectOnceAndTakesItBackWhenDeactivated) {
  items = {Item("Coin", 3, false)};
  Load();
  Frames(1);
  ASSERT_EQ(pool().pooledObjects.size(), 3u);
  // Objects start hidden, which is the pool's sign for free.
  for (GameObject* o : pool().pooledObjects) {
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->parent(), nullptr) << "copies live at the scene root when no parent is configured";
  }
  GameObject* a = TakeAndShow("Coin");
  GameObject* b = TakeAndShow("Coin");
  GameObject* c = TakeAndShow("Coin");
  // A set drops duplicates, so a size of 3 proves that three different objects were handed out.
  EXPECT_EQ(std::set<GameObject*>({a, b, c}).size(), 3u);
  EXPECT_EQ(pool().GetPooledObject("Coin"), nullptr);
  EXPECT_EQ(pool().GetPooledObject("coin"), nullptr) << "tags are compared exactly";

  b->SetActive(false);
  // With the other two still shown, the one just hidden is the sole candidate. The request does
  // not reserve it, as it remains inactive.
  EXPECT_EQ(pool().GetPooledObject("Coin"), b);
  EXPECT_FALSE(b->activeSelf()) << "handed out hidden; the caller shows it";
  EXPECT_EQ(pool().pooledObjects.size(), 3u);
}

TEST_F(ObjectPoolerTest, ExpandingPoolMakesAndKeepsANewObjectWhenAllAreOut) {
  // The fixed Hammer item stands beside the growing Coin item to show that growth is decided per
  // item and not for the pool as a whole.
  items = {Item("Hammer", 1, false), Item("Coin", 3, true)};
  Load();
  Frames(1);
  for (int i = 0; i < 3; ++i) TakeAndShow("Coin");
  GameObject* fourth = TakeAndShow("Coin");
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->name(), "pfCoin");
  // One Hammer, three Coins and the grown one make 5, and the new object is appended at the end.
  ASSERT_EQ(pool().pooledObjects.size(), 5u);
  EXPECT_EQ(pool().pooledObjects.back(), fourth);
  fourth->SetActive(false);
  EXPECT_EQ(pool().GetPooledObject("Coin"), fourth) << "the grown object is the pool's from now on";
  TakeAndShow("Hammer");
  EXPECT_EQ(pool().GetPooledObject("Hammer"), nullptr) << "only items that may expand grow";
}

TEST_F(ObjectPoolerTest, AGrowingTagStopsAtItsBoundAndSaysSoOnce) {
  items = {Item("Coin", 3, true)};
  Load();
  Frames(1);
  std::set<GameObject*> taken;
  // The loop asks 50 times more than the bound allows. Those last requests yield null and are left
  // out of the set.
  for (size_t i = 0; i < ObjectPooler::Stock::kMaxPerTag + 50; ++i)
    if (GameObject* o = TakeAndShow("Coin")) taken.insert(o);
  EXPECT_EQ(taken.size(), ObjectPooler::Stock::kMaxPerTag);
  EXPECT_EQ(pool().pooledObjects.size(), ObjectPooler::Stock::kMaxPerTag);
  // Fifty requests were refused, yet one line is expected in the log, so a level that keeps asking
  // cannot flood it.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.find("\"Coin\" holds") != std::string::npos; }),
            1);
  (*taken.begin())->SetActive(false);
  EXPECT_EQ(pool().GetPooledObject("Coin"), *taken.begin()) << "a returned object is handed out again";
}

TEST_F(ObjectPoolerTest, VariantsFollowThePoolTagAndTheIndexDrawn) {
  struct Case {
    const char* tag;
    int variants;
    std::vector<std::string> names;  // one copy per variant index 0..variants-1
  };
  // Index 0 and index 1 both lead to the first template, which is why the first name appears
  // twice: five Landscape variants give balloons 1, 1, 2, 3 and 4. Adding a variant lengthens the
  // list by one name at the end.
  const std::vector<Case> cases{
      {"Landscape", 5, {"pfBalloon1", "pfBalloon1", "pfBalloon2", "pfBalloon3", "pfBalloon4"}},
      {"Landscape", 6, {"pfBalloon1", "pfBalloon1", "pfBalloon2", "pfBalloon3", "pfBalloon4", "pfBalloon5"}},
      {"Background", 4, {"pfBG21", "pfBG21", "pfBG22", "pfBG23"}},
      {"Tree", 3, {"pfTree1", "pfTree1", "pfTree2"}},
      {"Platform1", 1, {"Platform9x1"}},
      {"CoinAnimation", 1, {"pfCoinAnimation"}},
      {"Mystery", 2, {"Platform9x1", "Platform9x1"}},  // unknown tags fall back to the ground tile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " x" + std::to_string(c.variants));
    // The number of copies equals the number of variants, so each index is used once, in order,
    // and the names can be compared as a list without any random draw.
    items = {Item(c.tag, c.variants, false, c.variants)};
    Load();
    Frames(1);
    std::vector<std::string> names;
    for (GameObject* o : pool().pooledObjects) names.push_back(o->name());
    EXPECT_EQ(names, c.names);
    // Each case builds its own scene, and the old pool has to be gone before the next items are
    // loaded.
    engine::SceneManager::Unload();
  }
}

TEST_F(ObjectPoolerTest, UnknownTagGrowsAGroundTileThatCarriesItsOwnTag) {
  // The amount is 0, so every object in this test comes from growth.
  items = {Item("Mystery", 0, true)};
  Load();
  Frames(1);
  GameObject* first = TakeAndShow("Mystery");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tag(), "Platform1");
  // The free search compares the object's own tag, not the tag of the item that made it. Each
  // request for Mystery therefore finds nothing and grows again, while the tile is found under
  // Platform1.
  EXPECT_NE(TakeAndShow("Mystery"), first) << "the copy is tagged Platform1, so it never matches Mystery";
  first->SetActive(false);
  EXPECT_EQ(pool().GetPooledObject("Platform1"), first);
}

TEST_F(ObjectPoolerTest, ObjectsUnderAHiddenParentCountAsFreeAndComeInCreationOrder) {
  GameObject* holder = nullptr;
  // The holder does not exist until the scene is being built, so the item is assigned here, before
  // the pool fills in the first frame.
  Load([&](engine::Scene& s) {
    holder = s.CreateObject("Holder");
    auto item = Item("Coin", 3, false);
    item.newParent = holder;
    poolObject->GetComponent<ObjectPooler>()->itemsToPool = {item};
  });
  Frames(1);
  for (GameObject* o : pool().pooledObjects) EXPECT_EQ(o->parent(), holder);
  GameObject* first = TakeAndShow("Coin");
  // The search runs from the front of pooledObjects, so the oldest free object is taken first.
  EXPECT_EQ(first, pool().pooledObjects[0]);
  EXPECT_EQ(TakeAndShow("Coin"), pool().pooledObjects[1]);
  holder->SetActive(false);
  // Freedom is judged by activeInHierarchy. The first object is still active itself, but hiding
  // the holder frees all its children at once.
  EXPECT_EQ(pool().GetPooledObject("Coin"), first) << "shown itself but hidden through its parent";
}

TEST_F(ObjectPoolerTest, CopiesKeepTheirWorldPlacementWhenMovedUnderTheirParent) {
  GameObject* holder = nullptr;
  Load([&](engine::Scene& s) {
    holder = s.CreateObject("Holder");
    holder->transform.SetPosition({100, 50, 0});
    auto item = Item("Platform1", 1, false);
    item.newParent = holder;
    poolObject->GetComponent<ObjectPooler>()->itemsToPool = {item};
  });
  // The holder at (100, 50) and the pool object at (-7, 3) are both moved off the origin, so a
  // copy that took its place from either would show it. The expected world position stays (0, 0).
  poolObject->transform.SetPosition({-7, 3, 0});
  Frames(1);
  const engine::Vector3 at = pool().pooledObjects[0]->transform.position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 0);
}

// Seeded runs repeat only if the pool draws exactly as the level rules say: a variant for each
// copy made beyond the number of variants, and one per item looked at when growing.
TEST_F(ObjectPoolerTest, DrawsAVariantPerExtraCopyAndPerItemLookedAtWhenGrowing) {
  items = {Item("Landscape", 3, false, 6), Item("Background", 2, false, 4), Item("Coin", 1, true),
           Item("Hammer", 1, true)};
  // The draw that follows `draws` draws after seeding.
  auto nextDrawAfter = [](int draws) {
    engine::Random::Seed(9);
    for (int i = 0; i < draws; ++i) engine::Random::Range(0, 2);
    return engine::Random::Range(0, 1 << 30);
  };
  // The wide range makes it very unlikely that two different generator positions give the same
  // number by chance.
  auto next = [] { return engine::Random::Range(0, 1 << 30); };
  engine::Random::Seed(9);
  Load();
  Frames(1);
  int drawn = next();
  EXPECT_EQ(drawn, nextDrawAfter(0)) << "no more copies than variants: each copy takes the next variant";

  items = {Item("Landscape", 8, false, 6), Item("Background", 2, false, 4), Item("Coin", 1, true),
           Item("Hammer", 1, true)};
  engine::SceneManager::Unload();
  engine::Random::Seed(9);
  Load();
  Frames(1);
  drawn = next();
  // Eight Landscape copies exceed six variants, and then all eight draw, not just the two beyond
  // the sixth. The other items are unchanged from the first half, where they drew nothing, so the
  // total is 8.
  EXPECT_EQ(drawn, nextDrawAfter(8));

  // This uses up the single free Coin, so the next request has to grow. The seed is set again
  // after it to count the growth alone.
  TakeAndShow("Coin");  // the one made at start
  engine::Random::Seed(9);
  ASSERT_NE(TakeAndShow("Coin"), nullptr);
  drawn = next();
  // Items are looked at in list order and each costs a draw, even when its tag does not match.
  // Hammer comes after Coin and is not reached, hence 3 and not 4.
  EXPECT_EQ(drawn, nextDrawAfter(3)) << "Landscape, Background, then Coin";
  engine::Random::Seed(9);
  EXPECT_EQ(pool().GetPooledObject("Bullet"), nullptr);
  drawn = next();
  EXPECT_EQ(drawn, nextDrawAfter(4)) << "every item looked at, none matched";
}

TEST_F(ObjectPoolerTest, LoadsItsTemplatesAndSkipsCopiesOfAMissingOne) {
  // The factory returns null, which stands for a template that cannot be loaded. It must be
  // registered before Load, because the pool fetches its templates then.
  engine::Resources::Register("Items/pfCoin", [] { return std::unique_ptr<GameObject>(); });
  items = {Item("Coin", 2, true), Item("Hammer", 1, false)};
  Load();
  Frames(1);
  EXPECT_EQ(pool().pfHammer, engine::Resources::Load("Items/pfHammer"));
  EXPECT_EQ(pool().pfLandscape5, engine::Resources::Load("Items/pfBalloon5"));
  EXPECT_EQ(pool().pfPlatform1, engine::Resources::Load("Items/Platform9x1"));
  EXPECT_EQ(pool().pfCoin, nullptr);
  // Both Coin copies are skipped without leaving null entries, so the Hammer is the pool's one
  // object.
  ASSERT_EQ(pool().pooledObjects.size(), 1u);
  EXPECT_EQ(pool().pooledObjects[0]->tag(), "Hammer");
  const std::string miss = "pool 'ObjectPooler': no template for \"Coin\"; object skipped";
  // While filling, each skipped copy gets its own line: two copies, two lines. The five requests
  // below add a single line, bringing it to 3.
  EXPECT_EQ(std::count(log.begin(), log.end(), miss), 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pool().GetPooledObject("Coin"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), miss), 3) << "a failing growth is reported once";
}

// This pool takes the template straight from each item, so an item names its own prefab instead of
// having one chosen by tag and variant.
class PrefabPoolTest : public world_test::WorldTest {};

TEST_F(PrefabPoolTest, FillsFromEachItemsOwnTemplateAndHandsOutLikeTheObjectPool) {
  PrefabPool* prefabs = nullptr;
  Load([&](engine::Scene& s) {
    prefabs = s.CreateObject("PrefabPool")->AddComponent<PrefabPool>();
    PrefabPool::PrefabPoolItem ring;
    ring.amountToPool = 2;
    ring.prefabType = "Ring";
    ring.prefabName = engine::Resources::Load("Items/pfRing");
    // The tree starts as a copy of the ring item, so every field that should differ has to be set
    // again. The ring leaves shouldExpand at its default, and the test expects it not to grow.
    PrefabPool::PrefabPoolItem tree = ring;
    tree.amountToPool = 1;
    tree.shouldExpand = true;
    tree.prefabType = "Tree";
    tree.prefabName = engine::Resources::Load("Items/pfTree2");
    prefabs->itemsToPool = {ring, tree};
  });
  Frames(1);
  ASSERT_EQ(PrefabPool::SharedInstance, prefabs);
  ASSERT_EQ(prefabs->pooledPrefab.size(), 3u);
  GameObject* r1 = prefabs->GetPooledObject("Ring");
  r1->SetActive(true);
  GameObject* r2 = prefabs->GetPooledObject("Ring");
  r2->SetActive(true);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(prefabs->GetPooledObject("Ring"), nullptr);
  prefabs->GetPooledObject("Tree")->SetActive(true);
  GameObject* grown = prefabs->GetPooledObject("Tree");
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(grown->name(), "pfTree2");
  // Two rings and one tree were made at the start; the second tree is the fourth object.
  EXPECT_EQ(prefabs->pooledPrefab.size(), 4u);
  engine::SceneManager::Unload();
  // The static instance has to be cleared with its scene, or later code would hold a pointer to a
  // destroyed pool.
  EXPECT_EQ(PrefabPool::SharedInstance, nullptr);
}

}  // namespace
