// The real level's ground and items as a player sees them: the ground under the whole view
// during the countdown after a continue, and no coin drawn inside a standing hazard.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LevelScenario.h"
#include "core/ObjectPooler.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "level/MenuGame.h"

namespace {

struct Area {
  float left, bottom, right, top;
};

Area Drawn(const engine::GameObject& o) {
  const auto* s = o.GetComponent<engine::SpriteRenderer>();
  const engine::Vector3 at = o.transform.position();
  const float left = at.x - s->pivot.x * s->size.x, bottom = at.y - s->pivot.y * s->size.y;
  return {left, bottom, left + s->size.x, bottom + s->size.y};
}

bool Overlap(const Area& a, const Area& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

class LevelGroundTest : public LevelScenario {
 protected:
  void TearDown() override {
    LevelScenario::TearDown();
    engine::Screen::SetSize(1280, 720);
  }
  MenuGame* menu() { return Find("MenuGame")->GetComponent<MenuGame>(); }
  engine::GameObject* player() { return Find("Player"); }

  // The stretch of x that the ground's tiles leave uncovered inside [from, to], or 0.
  float Uncovered(float from, float to) {
    std::vector<Area> tiles;
    scene().FindGameObjectsWithTag("Platform1", found_);
    for (engine::GameObject* t : found_)
      if (t->activeInHierarchy()) tiles.push_back(Drawn(*t));
    std::sort(tiles.begin(), tiles.end(), [](const Area& a, const Area& b) { return a.left < b.left; });
    float covered = from, gap = 0;
    for (const Area& t : tiles) {
      if (t.left > covered) gap = std::max(gap, std::min(t.left, to) - covered);
      covered = std::max(covered, t.right);
      if (covered >= to) break;
    }
    return std::max(gap, to - covered);
  }

  std::vector<engine::GameObject*> found_;
};

TEST_F(LevelGroundTest, TheCountdownAfterAContinueShowsGroundAcrossTheWholeView) {
  // Wide and narrow screens, hits at several places along a tile.
  for (auto [w, h] : {std::pair{2400, 1080}, std::pair{1280, 720}, std::pair{1024, 768}}) {
    for (int late : {0, 18, 36}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", hit " + std::to_string(late) + " frames later");
      engine::Screen::SetSize(w, h);
      Start("", 4);
      RunUntil(PlayState::Play);
      Frames(600 + late);
      engine::GameObject* hammer = ObjectPooler::SharedInstance->GetPooledObject("Hammer");
      hammer->transform.SetPosition({player()->transform.position().x + 2, -0.5f, 0});
      hammer->SetActive(true);
      RunUntil(PlayState::Continue, 120);
      Frames(65);
      ASSERT_TRUE(menu()->continueBoard->activeSelf());
      menu()->continueButton->Click();
      for (int frame = 0; frame < 170 && state() == PlayState::Wait; frame += 10) {
        Frames(10);
        const engine::ViewRect view = engine::ViewRect::Of(*engine::Camera::main());
        EXPECT_EQ(Uncovered(view.left, view.right), 0.0f) << "view " << view.left << " to " << view.right;
      }
      TearDown();
    }
  }
}

TEST_F(LevelGroundTest, CoinsAndCoinTreesKeepOutOfTheStandingHazardsOfTheirTile) {
  // Every tile gets a tree or a laser, ground and air coins, a coin tree and floating tiles
  // with hammers and lasers under them; the ground laid before the countdown ends is looked at.
  const std::string busy = "1,-30,2000,0,0,0,0,100,100,0,0,0,60,0,50,0,60,40,50,100,0,0\n";
  int coins = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Start(busy, 5, false, seed);
    Frames(10);
    std::vector<Area> hazards;
    for (const char* tag : {"Tree", "LaserUp", "LaserDown", "Hammer", "Ring"}) {
      scene().FindGameObjectsWithTag(tag, found_);
      for (engine::GameObject* o : found_)
        if (o->activeInHierarchy()) hazards.push_back(Drawn(*o));
    }
    for (const char* tag : {"Coin", "CoinTree"}) {
      scene().FindGameObjectsWithTag(tag, found_);
      for (engine::GameObject* o : found_) {
        if (!o->activeInHierarchy()) continue;
        ++coins;
        for (const Area& hazard : hazards)
          EXPECT_FALSE(Overlap(Drawn(*o), hazard))
              << tag << " at " << o->transform.position().x << ", " << o->transform.position().y;
      }
    }
    TearDown();
  }
  EXPECT_GT(coins, 100) << "coins are still laid beside the hazards";
}

}  // namespace
