// The level texts the game ships, read as the level scene reads them: each must load whole and
// be laid out so that it can be played from start to finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "world/LevelText.h"
#include "world/ZoneTable.h"

namespace {

// Scene1.txt, Scene2.txt, ... up to the first number without a file.
std::vector<std::filesystem::path> ShippedLevels() {
  std::vector<std::filesystem::path> levels;
  for (int n = 1;; ++n) {
    const std::filesystem::path path = engine::AssetPath("levels/Scene" + std::to_string(n) + ".txt");
    if (!std::filesystem::exists(path)) break;
    levels.push_back(path);
  }
  return levels;
}

int Hazards(const ZoneInfo& z) {
  return z.crowIdle + z.crowFly + z.fireBall + z.airBullet + z.tree + z.hammerGround + z.hammerAir + z.laserDown +
         z.laserUp + z.ring;
}

TEST(ShippedLevels, TenLevelsInOrderWithoutAGap) {
  const auto levels = ShippedLevels();
  EXPECT_EQ(levels.size(), 10u);
  // A stray level text past a missing number would never be reached by the level road.
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("levels"))) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".txt") continue;
    EXPECT_NE(std::find(levels.begin(), levels.end(), entry.path()), levels.end()) << name << " is not reached";
  }
}

TEST(ShippedLevels, EachLoadsWholeAndCanBePlayedThrough) {
  for (const auto& path : ShippedLevels()) {
    SCOPED_TRACE(path.filename().string());
    std::ifstream in(path);
    ZoneTable table;
    ASSERT_NO_THROW(ImportLevelText(in, table));
    ASSERT_GE(table.size(), 3u);

    // Zones 1..N in order, each starting where the one before ended: a gap or an overlap would
    // lay tiles that belong to no zone or to two.
    int expected = 1;
    float end = table.begin()->xPosStartZone;
    for (const ZoneInfo& zone : table) {
      EXPECT_EQ(zone.zoneNumber, expected++);
      EXPECT_EQ(zone.xPosStartZone, end) << "zone " << zone.zoneNumber;
      EXPECT_LT(zone.xPosStartZone, zone.xPosEndZone) << "zone " << zone.zoneNumber;
      end = zone.xPosEndZone;
    }
    // Every level ends in a run of coins with nothing in the way.
    const ZoneInfo& last = *table.find(static_cast<int>(table.size()));
    EXPECT_EQ(Hazards(last), 0);
    EXPECT_GT(last.coinGround + last.coinAir + last.coinTree, 0);
    // Two minutes or more of running at the character's 10 units a second, with room left under
    // four minutes for the continues after hits.
    EXPECT_GE(end / 10, 120);
    EXPECT_LE(end / 10, 220);
  }
}

}  // namespace
