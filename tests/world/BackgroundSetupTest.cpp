// The scenery generator in a running scene: balloons scattered at start, then a background
// piece per step with balloons around it, as far as the pool has pieces free.
#include "world/BackgroundSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WorldScene.h"

using engine::GameObject;
using world_test::Item;

namespace {

class BackgroundSetupTest : public world_test::WorldTest {
 protected:
  // The cursor starts at 360 and the point is at 440: two steps, pieces at 400 and 440. The
  // balloons scatter within one unit of their origin, so each can be told to its piece.
  void LoadScenery(int landscapes, int backgrounds) {
    items = {Item("Background", backgrounds, false, 4), Item("Landscape", landscapes, false, 6)};
    Load([&](engine::Scene& s) {
      GameObject* point = s.CreateObject("BackgroundGenerationPoint");
      point->transform.SetPosition({440, 0, 0});
      GameObject* cursor = s.CreateObject("BackgroundSetup");
      cursor->transform.SetPosition({360, -1.3f, 140});
      bg = cursor->AddComponent<BackgroundSetup>();
      bg->pfBackgroundObj = engine::Resources::Load("Items/pfBG21");
      bg->generationPoint = point;
      bg->xPosMin = -1;
      bg->xPosMax = 1;
      bg->yPosMin = 0;
      bg->yPosMax = 0.5f;
    });
  }
  // Balloons shown within the scatter box around (x, y).
  int BalloonsAround(float x, float y) {
    int n = 0;
    for (GameObject* b : Active("Landscape")) {
      const engine::Vector3 at = b->transform.position();
      EXPECT_FLOAT_EQ(at.z, 150);
      n += std::abs(at.x - x) <= 1 && at.y >= y && at.y <= y + 0.5f;
    }
    return n;
  }
  BackgroundSetup* bg = nullptr;
};

TEST_F(BackgroundSetupTest, StepsLayAPieceWithTenBalloonsAsFarAsThePoolHasThemFree) {
  struct Case {
    int landscapes, backgrounds;
    int atStart, atFirst, atSecond;  // balloons around the origin and around each piece
    std::vector<float> pieces;       // x of the pieces shown
  };
  const std::vector<Case> cases{
      {30, 2, 10, 10, 10, {400, 440}},
      {14, 2, 10, 4, 0, {400, 440}},  // as many as are free, then none
      {25, 1, 10, 10, 0, {400}},      // no second piece, so no balloons taken for it
      {6, 2, 6, 0, 0, {400, 440}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.landscapes << " balloons, " << c.backgrounds << " pieces");
    LoadScenery(c.landscapes, c.backgrounds);
    Frames(4);
    EXPECT_FLOAT_EQ(bg->objWidth, world_test::kBackgroundWidth);
    EXPECT_TRUE(Logged("bg width 40"));
    std::vector<float> pieces;
    for (GameObject* p : Active("Background")) {
      pieces.push_back(p->transform.position().x);
      EXPECT_FLOAT_EQ(p->transform.position().y, -1.3f);
      EXPECT_FLOAT_EQ(p->transform.position().z, 140);
    }
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(BalloonsAround(0, 0), c.atStart);
    EXPECT_EQ(BalloonsAround(400, -1.3f), c.atFirst);
    EXPECT_EQ(BalloonsAround(440, -1.3f), c.atSecond);
    EXPECT_EQ(static_cast<int>(Active("Landscape").size()), c.atStart + c.atFirst + c.atSecond);
    EXPECT_FLOAT_EQ(bg->transform().position().x, 440) << "the cursor stops at the point";
    engine::SceneManager::Unload();
  }
}

}  // namespace
