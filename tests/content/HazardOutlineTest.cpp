// What the strong outline is drawn round: every piece of every hazard's art, and nothing else.
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelScenario.h"

namespace {

// Adds nothing to LevelScenario; it gives the test a suite name of its own.
class HazardOutlineTest : public LevelScenario {};

TEST_F(HazardOutlineTest, HazardsAreOutlinedAndPickupsAndScenerySoAreNot) {
  Start();
  for (const char* hazard : {"Items/pfHammer", "Items/pfTree1", "Items/pfLaserUp", "Items/pfLaserDown", "Items/pfRing",
                             "Items/pfFireBall", "Items/pfAirBullet", "Items/pfBullet"}) {
    SCOPED_TRACE(hazard);
    auto* art = engine::Resources::Load(hazard)->GetComponentInChildren<engine::SpriteRenderer>();
    // ASSERT leaves the test at once, so the line that reads the flag never meets a null pointer.
    ASSERT_NE(art, nullptr);
    EXPECT_TRUE(art->outlined);
  }
  // Outlining everything would pass the loop above, so these four must have the flag off.
  for (const char* other : {"Items/pfCoin", "Items/pfCrowIdle", "Items/pfBalloon1", "Items/Platform9x1"}) {
    SCOPED_TRACE(other);
    auto* art = engine::Resources::Load(other)->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    EXPECT_FALSE(art->outlined);
  }
}

}  // namespace
