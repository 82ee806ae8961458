// Which sprites are drawn and in what order: sortingOrder, then far z first, then creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTestScene.h"

using namespace engine;

namespace {

// Each test loads a small scene of named sprites through Build, changes it where needed, then
// makes a DrawList from the active scene and the main camera's view. Drawn reduces that list to
// sprite names in draw order, so the culling and sorting tests compare plain vectors, while the
// placement test reads the fields of a single DrawItem. Build has to run first, because both the
// scene and the camera come from it.
class SpriteDrawListTest : public render_test::SceneTest {
 protected:
  struct Placed {
    const char* name;
    int sortingOrder;
    float z;
    Vector2 at{0, 0};
  };
  // Camera at the origin seeing x in ±8.9, y in ±5.
  void Build(const std::vector<Placed>& objects) {
    Load([&](Scene& s) {
      GameObject* cam = s.CreateObject("cam");
      cam->SetTag("MainCamera");
      cam->transform.SetPosition({0, 0, -10});
      cam->AddComponent<Camera>();
      for (const auto& p : objects) {
        GameObject* o = s.CreateObject(p.name);
        o->transform.SetPosition({p.at.x, p.at.y, p.z});
        auto* sr = o->AddComponent<SpriteRenderer>();
        // The object's name doubles as its sprite's, so a name in Drawn() leads back to the object
        // that Find() returns.
        sr->sprite = p.name;
        sr->sortingOrder = p.sortingOrder;
      }
    });
  }
  std::vector<std::string> Drawn() {
    DrawList list;
    list.Build(*SceneManager::ActiveScene(), ViewRect::Of(*Camera::main()));
    std::vector<std::string> names;
    for (const auto& item : list.items()) names.emplace_back(item.sprite);
    return names;
  }
};

TEST_F(SpriteDrawListTest, SortingOrderThenFarZFirstThenCreationOrder) {
  Build({{"player", 2, 0},
         {"coin_a", 0, 0},
         {"balloon", 0, 150},
         {"coin_b", 0, 0},
         {"gate", 0, 100},
         {"sky_tree", -1, 0},
         {"ui_glow", 2, 50}});
  // sky_tree leads on its order of -1; within order 0 the z values run 150, 100, 0, 0, and the two
  // coins tie and keep creation order; within order 2, ui_glow at z 50 precedes player at 0
  // although it was created last.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"sky_tree", "balloon", "gate", "coin_a", "coin_b", "ui_glow",
                                               "player"}));
}

TEST_F(SpriteDrawListTest, SkipsHiddenDisabledTransparentAndOffScreen) {
  Build({{"shown", 0, 0},
         {"hidden", 0, 0},
         {"disabled", 0, 0},
         {"faded", 0, 0},
         {"dissolved", 0, 0},
         {"far_right", 0, 0, {11, 0}},
         {"edge", 0, 0, {9.3f, 0}}});  // its left half is on screen
  Scene& s = *SceneManager::ActiveScene();
  // Each of these objects has just one reason to be left out, so a check that stops working shows
  // up as that object's name in the list.
  s.Find("hidden")->SetActive(false);
  s.Find("disabled")->GetComponent<SpriteRenderer>()->SetEnabled(false);
  s.Find("faded")->GetComponent<SpriteRenderer>()->animAlpha = 0;
  s.Find("dissolved")->GetComponent<SpriteRenderer>()->material().SetFloat("_cutoff", 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown", "edge"}));
}

TEST_F(SpriteDrawListTest, PlacementFollowsPivotScaleFlipAndAnimation) {
  Build({{"tile_ground", 0, 0, {2, -3}}});
  Scene& s = *SceneManager::ActiveScene();
  GameObject* o = s.Find("tile_ground");
  o->transform.SetLocalScale({2, 3, 1});
  o->transform.SetRotation(30);
  auto* sr = o->GetComponent<SpriteRenderer>();
  sr->size = {1.5f, 0.5f};
  sr->pivot = {0, 0};
  sr->flipX = true;
  sr->animScale = {1.2f, 1};
  sr->animOffset = {0, 0.25f};
  sr->animRotation = 5;
  sr->material().mainTexture = "tile_float";

  DrawList list;
  list.Build(s, ViewRect::Of(*Camera::main()));
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& d = list.items()[0];
  EXPECT_EQ(d.sprite, "tile_float");
  // -3 + 0.25: the animation offset is neither multiplied by the y scale of 3, which would give
  // -2.25, nor turned by the 30° rotation.
  EXPECT_EQ(d.position, (Vector2{2, -2.75f}));
  EXPECT_NEAR(d.size.x, 1.5f * 2 * 1.2f, 1e-5);
  EXPECT_NEAR(d.size.y, 0.5f * 3, 1e-5);
  EXPECT_NEAR(d.rasterSize.x, 1.5f * 2, 1e-5);  // animation does not re-rasterise
  EXPECT_TRUE(d.flipX);
  EXPECT_FALSE(d.flipY);
  EXPECT_EQ(d.pivot, (Vector2{1, 0}));  // mirrored about the pivot
  EXPECT_FLOAT_EQ(d.rotation, 35);
}

TEST_F(SpriteDrawListTest, ParticlesSortWithSpritesBySortingOrder) {
  Build({{"front", 10, 0}, {"back", 0, 0}});
  Scene& s = *SceneManager::ActiveScene();
  auto* ps = s.CreateObject("boom")->AddComponent<ParticleSystem>();
  ps->burstCount = 3;
  ps->Play();
  const auto names = Drawn();
  // One item per particle, and boom, though created last, still comes before front with its order
  // of 10.
  EXPECT_EQ(names, (std::vector<std::string>{"back", "explosion", "explosion", "explosion", "front"}));
}

}  // namespace
