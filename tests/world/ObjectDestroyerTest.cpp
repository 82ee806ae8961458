// Retiring objects that fell behind the clean-up point.
#include "world/ObjectDestroyer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WorldScene.h"

using engine::GameObject;

namespace {

class ObjectDestroyerTest : public world_test::WorldTest {
 protected:
  // The object in the scene is named "DestructionPoint" whatever is passed in, so another name
  // leaves the item with no point to find.
  void LoadWith(const char* pointName) {
    Load([&](engine::Scene& s) {
      point = s.CreateObject("DestructionPoint");
      item = s.CreateObject("Coin");
      item->AddComponent<ObjectDestroyer>()->destructionObjectName = pointName;
    });
  }
  GameObject* point = nullptr;
  GameObject* item = nullptr;
};

TEST_F(ObjectDestroyerTest, RetiredOnTheFirstFrameStrictlyLeftOfThePoint) {
  LoadWith("DestructionPoint");
  Frames(2);
  EXPECT_EQ(item->GetComponent<ObjectDestroyer>()->destructionPoint, point);
  EXPECT_TRUE(item->activeSelf()) << "level with the point it stays";
  // Both objects start at x 0, where the item stays; a hundredth of a unit to the left is enough
  // to retire it.
  item->transform.SetPosition({-0.01f, 0, 0});
  Frames(1);
  EXPECT_FALSE(item->activeSelf());

  // Reused ahead of the point, then overtaken by it.
  item->transform.SetPosition({5, 0, 0});
  // The item is moved before it is shown again, otherwise it would still be at -0.01 and be
  // retired on the next frame.
  item->SetActive(true);
  point->transform.SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_TRUE(item->activeSelf());
  point->transform.SetPosition({5.5f, 0, 0});
  Frames(1);
  EXPECT_FALSE(item->activeSelf());
}

TEST_F(ObjectDestroyerTest, MissingPointIsReportedOnceAndTheObjectStays) {
  LoadWith("Nowhere");
  item->transform.SetPosition({-1000, 0, 0});
  // Several frames are run so that a report repeated each frame would push the count below above
  // one.
  Frames(5);
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("no clean-up point 'Nowhere'") != std::string::npos; }),
            1);
}

}  // namespace
