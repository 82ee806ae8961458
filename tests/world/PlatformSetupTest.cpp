// The ground generator in a running scene: one tile per frame up to the generation point, the
// zone a tile falls in (strictly inside its bounds) and the items that zone lays on it.
#include "world/PlatformSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "WorldScene.h"
#include "engine/ui/TextLabel.h"
#include "world/LevelText.h"
#include "world/ZoneImport.h"

using engine::GameObject;
using world_test::Item;
using world_test::kTileWidth;

namespace {

// The height of the cursor and so of the tiles. Halves are exact in binary, which lets the tests
// compare offsets from a tile with plain equality: 5.5 - (-0.5) is exactly 6.
constexpr float kGroundY = -0.5f;

// A zone covering every tile of a test, with the given chances.
ZoneInfo Everywhere(ZoneInfo z) {
  // Only the number and the bounds are replaced; the chances, speeds and directions of the
  // argument stay. The bounds lie well outside the tiles laid, because a tile exactly on a bound
  // would get nothing.
  z.zoneNumber = 1;
  z.xPosStartZone = -100;
  z.xPosEndZone = 1000;
  return z;
}

std::string Row(const ZoneInfo& z) {
  std::ostringstream row;
  for (size_t c = 0; c < kZoneColumnCount; ++c) {
    if (c) row << ',';
    // An entry without an int member marks a float column, and the only two are the bounds in
    // columns 1 and 2. Each row ends with a line end, so rows can be joined by plain
    // concatenation.
    if (auto field = kZoneIntColumns[c]) {
      row << z.*field;
    } else {
      row << (c == 1 ? z.xPosStartZone : z.xPosEndZone);
    }
  }
  row << '\n';
  return row.str();
}

// An item laid by the generator, relative to the tile it belongs to.
struct Placed {
  // The object stays with the scene, so a Placed is of use only until the scene is unloaded.
  GameObject* object;
  size_t tile;  // index of the tile, left to right
  float dx, dy;
};
using Offset = std::pair<float, float>;

class PlatformSetupTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The counts are starting sizes. Eight tiles with four coins each need 32 coins, twice the 16
    // listed, so the pattern cases depend on the pool growing. Tests that need a short pool
    // replace or change this list before they call LoadLevel.
    items = {Item("Platform1", 12, true), Item("FloatTile", 4, true), Item("Hammer", 4, true),
             Item("LaserDown", 4, true),  Item("LaserUp", 4, true),   Item("AirBullet", 4, true),
             Item("Tree", 4, true, 3),    Item("Ring", 4, true),      Item("BirdIdle", 4, true),
             Item("CoinTree", 4, true),   Item("CrowIdle", 4, true),  Item("CrowFly", 4, true),
             Item("Coin", 16, true),      Item("FireBall", 4, true)};
  }
  void TearDown() override {
    WorldTest::TearDown();
    if (!levelFile_.empty()) std::filesystem::remove(levelFile_);
  }

  // The ground cursor starts one tile left of 0, so tiles are laid at 0, 9, 18... while the
  // cursor is left of the generation point at `pointX`.
  void LoadLevel(const std::string& levelText, float pointX) {
    // The process id keeps test processes that run side by side apart, and the counter separates
    // the loads within one process.
    levelFile_ = std::filesystem::temp_directory_path() /
                 ("world-level-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_) + ".txt");
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the scene loads it.
    std::ofstream(levelFile_) << levelText;
    Load([&](engine::Scene& s) {
      point = s.CreateObject("GenerationPoint");
      point->transform.SetPosition({pointX, 0, 0});
      label = s.CreateObject("RegionNumber")->AddComponent<engine::TextLabel>();
      auto* zones = s.CreateObject("ZoneImport")->AddComponent<ZoneImport>();
      zones->taLevelText = levelFile_.string();
      GameObject* cursor = s.CreateObject("PlatformSetup");
      cursor->transform.SetPosition({-kTileWidth, kGroundY, 0});
      platform = cursor->AddComponent<PlatformSetup>();
      platform->pfTile = engine::Resources::Load("Items/Platform9x1");
      platform->generationPoint = point;
      platform->tmRegionNumber = label;
      platform->zoneImport = zones;
    });
  }

  std::vector<GameObject*> Tiles() {
    auto tiles = Active("Platform1");
    // Objects come in the order Active gives them, and a reused tile can stand to the right of
    // newer ones, so position decides the index.
    std::sort(tiles.begin(), tiles.end(),
              [](GameObject* a, GameObject* b) { return a->transform.position().x < b->transform.position().x; });
    return tiles;
  }
  std::vector<float> TileXs() {
    std::vector<float> xs;
    for (GameObject* t : Tiles()) xs.push_back(t->transform.position().x);
    return xs;
  }
  // Every shown object of `tag`, with the tile whose stretch holds it: one tile width, starting
  // `left` units left of the tile.
  std::vector<Placed> Around(const char* tag, float left = 3.5f) {
    const auto tiles = Tiles();
    std::vector<Placed> out;
    // The stretches are half open and one tile width long, so an item falls into at most one of
    // them. With 3.5, a coin 5 right of tile 0 belongs to it, since 5 is below 5.5; seen from the
    // tile at 9 it is at -4 and outside. An item in no stretch is left out of the result, which
    // the PerTile counts then show.
    for (GameObject* o : Active(tag)) {
      const engine::Vector3 at = o->transform.position();
      for (size_t i = 0; i < tiles.size(); ++i) {
        const engine::Vector3 t = tiles[i]->transform.position();
        if (at.x >= t.x - left && at.x < t.x - left + kTileWidth) {
          out.push_back({o, i, at.x - t.x, at.y - t.y});
          EXPECT_FLOAT_EQ(at.z, t.z);
        }
      }
    }
    return out;
  }
  // How many of `placed` each tile holds.
  std::vector<int> PerTile(const std::vector<Placed>& placed) {
    // Starts with a zero for each tile, so a tile without items shows up as 0 in the comparison
    // with EveryTile.
    std::vector<int> counts(Tiles().size(), 0);
    for (const Placed& p : placed) ++counts[p.tile];
    return counts;
  }
  std::vector<int> EveryTile(int n) { return std::vector<int>(Tiles().size(), n); }
  // Each placed item sits at one of `allowed` offsets from its tile.
  void ExpectOffsetsAmong(const std::vector<Placed>& placed, const std::set<Offset>& allowed) {
    for (const Placed& p : placed)
      EXPECT_TRUE(allowed.count({p.dx, p.dy})) << p.object->name() << " at +" << p.dx << ", +" << p.dy;
  }
  // The coins of each tile form exactly one of `patterns`.
  void ExpectCoinPatterns(const std::vector<std::vector<Offset>>& patterns) {
    // Patterns and laid coins are both sorted, so the order in which the coins were placed does
    // not matter. A tile without coins gives an empty list, which is in none of the patterns
    // passed in, and fails.
    std::set<std::vector<Offset>> known;
    for (auto p : patterns) {
      std::sort(p.begin(), p.end());
      known.insert(p);
    }
    std::vector<std::vector<Offset>> byTile(Tiles().size());
    for (const Placed& p : Around("Coin")) byTile[p.tile].push_back({p.dx, p.dy});
    for (auto& coins : byTile) {
      std::sort(coins.begin(), coins.end());
      EXPECT_TRUE(known.count(coins)) << coins.size() << " coins in no known pattern";
    }
  }

  GameObject* point = nullptr;
  engine::TextLabel* label = nullptr;
  PlatformSetup* platform = nullptr;

 private:
  std::filesystem::path levelFile_;
  static inline int counter_ = 0;
};

TEST_F(PlatformSetupTest, TilesStrictlyInsideAZoneGetItsItemsAndTheLabelFollowsOneTilePerFrame) {
  // Zone 1 holds the tiles at 9 and 18 and zone 2 those at 45, 54 and 63. The gap from 27 to 36
  // and the tiles on the bounds show that a bound itself is outside.
  ZoneInfo first{.zoneNumber = 1, .xPosStartZone = 0, .xPosEndZone = 27};
  first.floatTile = 100;
  ZoneInfo second{.zoneNumber = 2, .xPosStartZone = 36, .xPosEndZone = 72};
  second.floatTile = 100;
  LoadLevel(Row(first) + Row(second), 80);

  std::vector<size_t> tileCounts;
  std::vector<std::string> labels;
  // With the point at 80, the cursor at 72 is still left of it and lays the tile at 81. That is
  // the tenth tile, so the eleventh frame adds none.
  for (int frame = 0; frame < 11; ++frame) {
    Frames(1);
    tileCounts.push_back(Active("Platform1").size());
    labels.push_back(label->text());
  }
  EXPECT_FLOAT_EQ(platform->platformWidth, kTileWidth);
  // The generation point was eight tiles ahead: the row catches up one tile a frame.
  EXPECT_EQ(tileCounts, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
  EXPECT_EQ(TileXs(), (std::vector<float>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81}));
  // Tiles on a zone's start or end (0, 27, 36, 72) and between zones get nothing and keep the label.
  std::vector<float> floating;
  for (GameObject* f : Active("FloatTile")) {
    floating.push_back(f->transform.position().x);
    EXPECT_FLOAT_EQ(f->transform.position().y, kGroundY + 6);
  }
  std::sort(floating.begin(), floating.end());
  EXPECT_EQ(floating, (std::vector<float>{9, 18, 45, 54, 63}));
  // The tile at 0 leaves the label empty, those at 9 and 18 set "1", and those at 27 and 36 keep
  // it. The tile at 45 sets "2", which then stays for the tiles outside the zone and the idle
  // frame.
  EXPECT_EQ(labels, (std::vector<std::string>{"", "1", "1", "1", "1", "2", "2", "2", "2", "2", "2"}));
  // Two tiles lie in zone 1 and three in zone 2, yet each zone is announced once, on entering it.
  EXPECT_EQ(std::count(events.begin(), events.end(), "zone 1"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "zone 2"), 1);
}

TEST_F(PlatformSetupTest, ZoneChancesDecideWhatEachTileCarries) {
  struct Case {
    const char* name;
    ZoneInfo zone;
    std::function<void()> check;
  };
  const std::set<Offset> onTile{{0, 0}};
  // A chance of 100 passes on each tile and one of 0 on none, so most cases do not depend on the
  // random draws. Where a draw picks a position or a pattern, the check allows the whole set. The
  // checks are stored as functions because the tiles they look at exist only after the case has
  // been loaded.
  const std::vector<Case> cases{
      {"every chance 0 lays bare tiles", Everywhere({}),
       [&] { EXPECT_EQ(ActiveCount(), Tiles().size()); }},
      {"floating tiles without air hammers", Everywhere({.floatTile = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("FloatTile")), EveryTile(1));
         ExpectOffsetsAmong(Around("FloatTile"), {{0, 6}});
         EXPECT_TRUE(Active("Hammer").empty());
         EXPECT_TRUE(Active("LaserDown").empty());
       }},
      {"air hammers and lasers hang from the floating tile",
       Everywhere({.floatTile = 100, .hammerAir = 100, .laserDown = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("Hammer")), EveryTile(1));
         ExpectOffsetsAmong(Around("Hammer"), {{0, 6}});
         EXPECT_EQ(PerTile(Around("LaserDown")), EveryTile(1));
         ExpectOffsetsAmong(Around("LaserDown"), {{0, 6}});
       }},
      {"no air hammer without a floating tile", Everywhere({.hammerAir = 100, .laserDown = 100}),
       [&] { EXPECT_EQ(ActiveCount(), Tiles().size()); }},
      {"standing items on the tile",
       Everywhere({.tree = 100, .hammerGround = 100, .laserUp = 100, .coinTree = 100, .birdIdle = 100}),
       [&] {
         for (const char* tag : {"Tree", "Hammer", "LaserUp", "BirdIdle"}) {
           EXPECT_EQ(PerTile(Around(tag)), EveryTile(1)) << tag;
           ExpectOffsetsAmong(Around(tag), onTile);
         }
         ExpectOffsetsAmong(Around("CoinTree"), {{0, 2}});
       }},
      {"crows of a zone without a bullet direction never shoot",
       Everywhere({.bulletSpeed = 4, .bulletDirection = 0, .crowIdle = 100, .crowFly = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("CrowIdle")), EveryTile(1));
         // Idle crows stand on the tile at one of three spots. Flying ones take one of three spots
         // at height 6 or 7, which makes six offsets.
         ExpectOffsetsAmong(Around("CrowIdle"), {{0, 0}, {1, 0}, {2, 0}});
         ExpectOffsetsAmong(Around("CrowFly"), {{-1, 6}, {0, 6}, {1, 6}, {-1, 7}, {0, 7}, {1, 7}});
         for (const char* tag : {"CrowIdle", "CrowFly"})
           for (GameObject* crow : Active(tag)) {
             auto* launcher = crow->GetComponent<LaunchBullet>();
             // Direction 0 switches shooting off, but the speed is still handed over.
             EXPECT_FALSE(launcher->allowBullet);
             EXPECT_EQ(launcher->bulletSpeed, 4);
           }
       }},
      {"crows of a zone with a bullet direction shoot that way",
       Everywhere({.bulletSpeed = 6, .bulletDirection = -1, .crowIdle = 100}),
       [&] {
         for (GameObject* crow : Active("CrowIdle")) {
           auto* launcher = crow->GetComponent<LaunchBullet>();
           EXPECT_TRUE(launcher->allowBullet);
           EXPECT_EQ(launcher->bulletDirection, -1);
           EXPECT_EQ(launcher->bulletSpeed, 6);
           EXPECT_FALSE(launcher->shotFired);
         }
       }},
      {"rings of bullet direction 22 float ahead", Everywhere({.bulletDirection = 22, .ring = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("Ring")), EveryTile(1));
         // An offset of 4 is still inside the default stretch, which ends 5.5 right of the tile,
         // so the ring counts for the tile that laid it.
         ExpectOffsetsAmong(Around("Ring"), {{4, 6}});
       }},
      {"other rings stand on the tile", Everywhere({.bulletDirection = -1, .ring = 100}),
       [&] { ExpectOffsetsAmong(Around("Ring"), onTile); }},
      {"a ground coin beside the idle crow's spot, never a pattern", Everywhere({.crowIdle = 5, .coinGround = 100}),
       [&] {
         // Any chance of an idle crow above 0 turns the pattern into a single coin, and this holds
         // for tiles where the crow itself does not appear.
         EXPECT_EQ(PerTile(Around("Coin")), EveryTile(1));
         // The crow's spot is 0, 1 or 2 and the coin lies 3 to either side of it, which gives -3
         // to -1 and 3 to 5.
         ExpectOffsetsAmong(Around("Coin"), {{-3, 0}, {-2, 0}, {-1, 0}, {3, 0}, {4, 0}, {5, 0}});
         for (const Placed& crow : Around("CrowIdle"))
           for (const Placed& coin : Around("Coin"))
             if (coin.tile == crow.tile) {
               EXPECT_FLOAT_EQ(std::abs(coin.dx - crow.dx), 3);
             }
       }},
      {"an air coin beside the flying crow's spot", Everywhere({.crowFly = 5, .coinAir = 100}),
       [&] {
         // The crow's spots -1, 0 and 1 with 3 to either side reach from -4 to 4. The default
         // stretch starts at -3.5 and would count a coin at -4 for the tile before, at +5.
         const auto coins = Around("Coin", 4.5f);  // from 4 left to 4 right of the tile
         EXPECT_EQ(PerTile(coins), EveryTile(1));
         std::set<Offset> beside;
         for (float b : {-1, 0, 1})
           for (float c : {6, 7})
             for (float side : {-3, 3}) beside.insert({b + side, c});
         ExpectOffsetsAmong(coins, beside);
       }},
      {"ground coin patterns without idle crows", Everywhere({.coinGround = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("Coin")), EveryTile(4));
         // Each inner list is one whole pattern. Comparing whole tiles catches a mix of two
         // patterns, which a check of single offsets would let through.
         ExpectCoinPatterns({{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}},
                             {{-2, 0}, {-1, 1}, {1, 1}, {2, 0}},
                             {{-2, 1}, {-1, 0}, {1, 0}, {2, 1}},
                             {{-2, 0}, {-1, 1}, {0, 0}, {1, 1}}});
       }},
      {"air coin patterns without flying crows", Everywhere({.coinAir = 100}),
       [&] {
         EXPECT_EQ(PerTile(Around("Coin")), EveryTile(4));
         ExpectCoinPatterns({{{-2, 6}, {-1, 6}, {0, 6}, {1, 6}},
                             {{-2, 7}, {-1, 8}, {1, 8}, {2, 7}},
                             {{-2, 8}, {-1, 7}, {1, 7}, {2, 8}},
                             {{-2, 7}, {-1, 8}, {0, 7}, {1, 8}},
                             {{-2, 8}, {-1, 7}, {0, 8}, {1, 7}},
                             {{-2, 6}, {-1, 7}, {0, 8}, {1, 9}}});
       }},
      {"fireballs and air bullets fly at the zone's speed",
       Everywhere({.fireBallSpeed = 7, .fireBallDirection = -1, .fireBall = 100, .airBullet = 100}),
       [&] {
         ExpectOffsetsAmong(Around("AirBullet"), {{2, 2}, {2, 3}, {2, 7}, {2, 8}});
         ExpectOffsetsAmong(Around("FireBall"), {{2, 1}});
         EXPECT_EQ(PerTile(Around("FireBall")), EveryTile(1));
         for (const char* tag : {"AirBullet", "FireBall"})
           for (GameObject* o : Active(tag)) {
             // Both kinds take speed and direction from the zone's fireball columns; the bullet
             // columns are not set in this case.
             EXPECT_EQ(o->GetComponent<EnemyMovement>()->moveSpeed, 7) << tag;
             EXPECT_EQ(o->GetComponent<EnemyMovement>()->moveDirection, -1) << tag;
           }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel(Row(c.zone), 63);
    // With the point at 63 the eighth tile lands exactly on it and the row stops. The remaining
    // four frames would show a tile too many.
    Frames(12);
    ASSERT_EQ(Tiles().size(), 8u);
    c.check();
    // The scene has to go before the next case, or its tiles and items would be counted there.
    engine::SceneManager::Unload();
  }
}

// Seeded runs repeat only if each tile draws exactly as the level rules list: three offsets and
// fifteen chances always, plus what a passed chance draws in turn.
TEST_F(PlatformSetupTest, EachTileDrawsInTheOrderOfTheLevelRules) {
  struct Case {
    const char* name;
    ZoneInfo zone;
    int draws;
    bool coinsTaken = false;  // no coin free in the pool
  };
  // Full example: 18 draws for the offsets and chances, 2 more for the air hammer and laser under
  // the floating tile, 1 for the air bullet's height and 1 each for the side of the ground and the
  // air coin give 23. The case with no coin free spends one draw for each of the fourteen pool
  // items instead of a side, which gives 32.
  const std::vector<Case> cases{
      {"nothing passes", {}, 18},
      {"floating tile: two more chances", {.floatTile = 100}, 20},
      {"air bullet: its height", {.airBullet = 100}, 19},
      {"ground pattern", {.coinGround = 100}, 19},
      {"air pattern", {.coinAir = 100}, 19},
      {"coin beside a crow: its side", {.crowIdle = 100, .coinGround = 100}, 19},
      // No side drawn, but the pool draws once per item it looks through for one that may grow.
      {"no coin free", {.crowIdle = 100, .coinGround = 100}, 18 + static_cast<int>(items.size()), true},
      {"everything", {.bulletDirection = 22, .crowIdle = 100, .crowFly = 100, .coinGround = 100, .coinAir = 100,
                      .fireBall = 100, .floatTile = 100, .airBullet = 100, .tree = 100, .hammerGround = 100,
                      .hammerAir = 100, .laserDown = 100, .laserUp = 100, .coinTree = 100, .birdIdle = 100,
                      .ring = 100},
       23},
  };
  for (auto& item : items)
    if (item.prefabType == "Coin") item.shouldExpand = false;  // so that all can be taken
  // The point is already left of the cursor at -9, so the generator lays nothing by itself and the
  // items placed come only from the direct calls below.
  LoadLevel(Row({.zoneNumber = 1, .xPosStartZone = 500, .xPosEndZone = 600}), -100);  // no tile of its own
  Frames(1);
  // Starts from the same seed, spends the given number of draws and returns the one after them. If
  // SetupZoneItem used exactly as many, its next draw is the same number. The bounds of the spent
  // draws do not matter for this, only their count, and the wide range of the last draw makes a
  // chance match unlikely.
  auto nextDrawAfter = [](int draws) {
    engine::Random::Seed(5);
    for (int i = 0; i < draws; ++i) engine::Random::Range(0, 2);
    return engine::Random::Range(0, 1 << 30);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hides what the case before placed, so each case starts with a free pool. Only where
    // coinsTaken is set are the coins shown, and a shown object is not handed out again.
    for (GameObject* o : pool().pooledObjects) o->SetActive(c.coinsTaken && o->tag() == "Coin");
    engine::Random::Seed(5);
    platform->SetupZoneItem({0, kGroundY, 0}, c.zone);
    // Has to be drawn before nextDrawAfter runs, because that function seeds the generator anew.
    const int next = engine::Random::Range(0, 1 << 30);
    EXPECT_EQ(next, nextDrawAfter(c.draws));
  }
}

// A pooled object comes back as it was left: the generator re-arms what it places.
TEST_F(PlatformSetupTest, ReusedHazardsAndCrowsAreReArmedOnEachPlacement) {
  // One hammer, one fireball and one crow, none of which may grow in number, so the second tile
  // has to reuse the objects the first one got.
  items = {Item("Platform1", 4, true), Item("Hammer", 1), Item("FireBall", 1), Item("CrowIdle", 1)};
  LoadLevel(Row(Everywhere({.bulletDirection = -1, .crowIdle = 100, .fireBall = 100, .hammerGround = 100})), 100);
  Frames(1);
  GameObject* hammer = Active("Hammer").at(0);
  GameObject* fireBall = Active("FireBall").at(0);
  GameObject* crow = Active("CrowIdle").at(0);
  // Used and retired, as a round of play leaves them.
  hammer->GetComponent<PlaySoundEffect>()->soundPlayed = true;
  fireBall->GetComponent<EnemyMovement>()->soundPlayed = true;
  crow->GetComponent<LaunchBullet>()->shotFired = true;
  crow->GetComponent<LaunchBullet>()->soundPlayed = true;
  // The pool hands out only hidden objects; if these stayed shown, the next tile would get none of
  // them.
  for (GameObject* o : {hammer, fireBall, crow}) o->SetActive(false);

  Frames(1);
  EXPECT_TRUE(hammer->activeSelf());
  // At the second tile, which proves that the object was placed again and not just left where it
  // was.
  EXPECT_FLOAT_EQ(hammer->transform.position().x, kTileWidth);
  EXPECT_FALSE(hammer->GetComponent<PlaySoundEffect>()->soundPlayed);
  EXPECT_FALSE(fireBall->GetComponent<EnemyMovement>()->soundPlayed);
  EXPECT_FALSE(crow->GetComponent<LaunchBullet>()->shotFired);
  EXPECT_FALSE(crow->GetComponent<LaunchBullet>()->soundPlayed);
}

TEST_F(PlatformSetupTest, AShortPoolLeavesGapsAndPartPatternsWithoutStoppingTheRow) {
  items = {Item("Platform1", 3), Item("Coin", 2)};
  LoadLevel(Row(Everywhere({})), 100);
  // Three tiles are laid at 0, 9 and 18. The next two frames find none free, but the cursor moves
  // on to 27 and 36.
  Frames(5);
  EXPECT_EQ(TileXs(), (std::vector<float>{0, 9, 18}));
  Tiles()[0]->SetActive(false);
  // The tile hidden above is free again and goes to the next step, 45. The gaps at 27 and 36 are
  // not filled later.
  Frames(1);
  EXPECT_EQ(TileXs(), (std::vector<float>{9, 18, 45})) << "the cursor moved on over the missing tiles";

  platform->SetupCoinPosition(PlatformSetup::CoinType::CoinGround, {0, kGroundY, 0});
  const auto coins = Active("Coin");
  ASSERT_EQ(coins.size(), 2u);
  // The two coins use up the pool and the rest of the pattern is dropped. The ground patterns all
  // start with a coin at -2 and one at -1, so both lie left of the tile, whichever pattern is
  // drawn.
  for (GameObject* coin : coins) EXPECT_LT(coin->transform.position().x, 0) << "the pattern's first two coins";
}

TEST_F(PlatformSetupTest, ThousandsOfOverlappingZonesPlaceABoundedNumberOfItemsPerTile) {
  std::string text;
  for (int n = 1; n <= 2000; ++n) {
    // The zones share the same bounds and so overlap on each tile. Without a limit a single tile
    // would get 2000 floating tiles, one from each zone.
    ZoneInfo zone = Everywhere({.floatTile = 100});
    zone.zoneNumber = n;
    text += Row(zone);
  }
  LoadLevel(text, 20);  // three tiles
  Frames(4);
  // Each zone applied puts its floating tile at the same place, so the count per tile equals the
  // number of zones used. A narrow margin on the left is enough, since they stand directly above
  // the tile.
  EXPECT_EQ(PerTile(Around("FloatTile", 0.5f)), EveryTile(PlatformSetup::kMaxZonesPerTile));
  // The limit is reached on more than one tile, but the overlap is logged a single time and does
  // not fill the log.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) { return line.find("zones overlap") != std::string::npos; }),
            1);
}

TEST_F(PlatformSetupTest, ABadLevelLineKeepsTheZonesAboveIt) {
  // The second line has two fields where 22 are needed, so it stops the import after zone 1 has
  // been stored.
  LoadLevel(Row(Everywhere({.floatTile = 100})) + "2,oops\n", 20);
  Frames(3);
  EXPECT_EQ(ZoneManager::AllZone.size(), 1u);
  // The error is logged under the generator's Awake and goes no further: in the three frames the
  // row is still laid, with a floating tile on each tile and the label of zone 1.
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const std::string& line) { return line.starts_with("error in PlatformSetup.Awake"); }));
  EXPECT_EQ(Active("FloatTile").size(), 3u);
  EXPECT_EQ(label->text(), "1");
}

}  // namespace
