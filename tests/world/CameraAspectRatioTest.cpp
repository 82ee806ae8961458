// The view fitted to the screen's shape at start.
#include "world/CameraAspectRatio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldScene.h"
#include "engine/Screen.h"
#include "engine/render/FollowCamera.h"

namespace {

// The screen size is static and outlives a test, so the fixture reads it when constructed, before
// a test body changes it, and sets it back afterwards.
class CameraAspectRatioTest : public world_test::WorldTest {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(savedWidth_, savedHeight_);
    WorldTest::TearDown();
  }
  // The rig is created inside the load callback and lives in the scene, so the pointer must not be
  // used once the scene is unloaded.
  engine::FollowCamera* LoadRig() {
    engine::FollowCamera* rig = nullptr;
    Load([&](engine::Scene& s) {
      engine::GameObject* o = s.CreateObject("CameraRig");
      rig = o->AddComponent<engine::FollowCamera>();
      o->AddComponent<CameraAspectRatio>()->vPlayerCam = rig;
    });
    return rig;
  }

 private:
  int savedWidth_ = engine::Screen::width(), savedHeight_ = engine::Screen::height();
};

TEST_F(CameraAspectRatioTest, NarrowerScreensSeeMoreOfTheLevel) {
  struct Case {
    int width, height;
    float size;
  };
  // The pairs straddle the two limits: 2000/1000 is exactly 2 and gives 10, 1999/1000 gives 12;
  // 1500/1000 is exactly 1.5 and gives 12, 1499/1000 gives 16.
  const std::vector<Case> cases{
      {2400, 1080, 10}, {2000, 1000, 10}, {1999, 1000, 12}, {1920, 1080, 12},
      {1500, 1000, 12}, {1499, 1000, 16}, {1024, 768, 16},  {1080, 2400, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    engine::FollowCamera* rig = LoadRig();
    Frames(1);
    EXPECT_FLOAT_EQ(rig->lensOrthographicSize, c.size);
    EXPECT_TRUE(Logged("orth size " + std::to_string(static_cast<int>(c.size))));
    // Neighbouring cases expect the same size, so a message left in the log would satisfy the next
    // check.
    log.clear();
    engine::SceneManager::Unload();
  }
}

TEST_F(CameraAspectRatioTest, SizeIsChosenOnceAtStart) {
  engine::Screen::SetSize(2400, 1080);
  engine::FollowCamera* rig = LoadRig();
  Frames(1);
  engine::Screen::SetSize(1024, 768);  // a window resized later keeps its view
  Frames(3);
  EXPECT_FLOAT_EQ(rig->lensOrthographicSize, 10);
}

}  // namespace
