// Screen <-> world mapping of the orthographic camera, the main camera look-up and the follow rig.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/RenderTestScene.h"

using namespace engine;

namespace {

class CameraTest : public render_test::SceneTest {
 protected:
  // The tag is what makes Camera::main() find this camera. The size is half the height of the
  // view, so 12 shows 24 units from bottom to top.
  Camera* MakeCamera(Scene& s, Vector3 at, float size) {
    GameObject* o = s.CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform.SetPosition(at);
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

TEST_F(CameraTest, KnownEdgesAt1280x720WithSize12) {
  Camera* cam = nullptr;
  Load([&](Scene& s) { cam = MakeCamera(s, {30, 4, -10}, 12); });
  ASSERT_EQ(Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->aspect(), 16.0f / 9.0f);
  // 720 pixels over 24 units gives 30 pixels per unit.
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 30.0f);

  struct Case {
    Vector3 screen;
    float worldX, worldY;
  };
  // Screen y grows downwards and world y upwards, so screen y 0 is the top, 4 + 12 = 16. Half the
  // width is 12 * 16 / 9, about 21.33, which puts the right edge near x 51.33.
  const Case cases[] = {
      {{640, 360, 0}, 30, 4},                       // centre = camera position
      {{640, 0, 0}, 30, 4 + 12},                    // top edge
      {{640, 720, 0}, 30, 4 - 12},                  // bottom edge
      {{1280, 360, 0}, 30 + 12 * 16.0f / 9, 4},     // right edge
      {{0, 720, 0}, 30 - 12 * 16.0f / 9, 4 - 12},   // bottom-left corner
  };
  for (const auto& c : cases) {
    const Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.worldX, 1e-4) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.worldY, 1e-4) << c.screen.x << "," << c.screen.y;
    const Vector3 back = cam->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  }
  // z is a distance in front of the camera, both ways.
  EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({0, 0, 10}).z, 0);
  // The camera stands at z -10, so the plane z 0 is 10 in front of it.
  EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({0, 0, 0}).z, 10);
}

TEST_F(CameraTest, MainIsTheLiveCameraTaggedMainCamera) {
  Camera* other = nullptr;
  Camera* cam = nullptr;
  Load([&](Scene& s) {
    // Live but untagged, and created first, so a look-up that took the first camera it met would
    // return the wrong one.
    other = s.CreateObject("Minimap")->AddComponent<Camera>();
    cam = MakeCamera(s, {}, 5);
  });
  EXPECT_EQ(Camera::main(), cam);
  cam->SetEnabled(false);
  // With the tagged camera off the answer is null: the live untagged one is no substitute.
  EXPECT_EQ(Camera::main(), nullptr);
  cam->SetEnabled(true);
  EXPECT_EQ(Camera::main(), cam);

  // Tagged after it woke up: still found.
  cam->gameObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  other->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), other);

  SceneManager::Unload();
  EXPECT_EQ(Camera::main(), nullptr);
}

class CameraFollowTest : public CameraTest {
 protected:
  void Build(bool followY, float damping) {
    Load([&](Scene& s) {
      camera = MakeCamera(s, {0, 0, -10}, 5);
      // A child of the camera, 20 units to its right, shows whether objects attached to the camera
      // are carried along.
      ahead = s.CreateObject("generation point", camera->gameObject());
      ahead->transform.SetLocalPosition({20, 0, 0});
      player = s.CreateObject("Player");
      player->transform.SetPosition({0, 1, 0});
      // The rig sits on an object of its own and refers to the player only; Build never hands it
      // the camera.
      rig = s.CreateObject("CM vcam")->AddComponent<FollowCamera>();
      rig->follow = player;
      rig->offset = {6, 2, -10};
      rig->followY = followY;
      rig->damping = damping;
    });
  }
  Camera* camera = nullptr;
  GameObject* ahead = nullptr;
  GameObject* player = nullptr;
  FollowCamera* rig = nullptr;
};

TEST_F(CameraFollowTest, FollowsXKeepsYDrivesZoomAndCarriesChildren) {
  Build(false, 0);
  RunFrames(1);
  // The camera was built with size 5 and Build sets no zoom on the rig, so 12 is the rig's
  // default, applied within one frame.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
  player->transform.SetPosition({100, 7, 0});
  RunFrames(1);
  // x is the player's 100 plus the offset 6. y is the offset's 2 alone, because the player's
  // height of 7 is ignored while followY is off.
  EXPECT_EQ(camera->gameObject()->transform.position(), (Vector3{106, 2, -10}));
  EXPECT_EQ(ahead->transform.position(), (Vector3{126, 2, -10}));
  EXPECT_EQ(rig->transform().position(), (Vector3{0, 0, 0}));  // the rig moves the camera, not itself

  rig->followY = true;
  RunFrames(1);
  // Now the player's height counts, 7 + 2 = 9, and without damping it is reached in a single
  // frame.
  EXPECT_FLOAT_EQ(camera->gameObject()->transform.position().y, 9);
}

TEST_F(CameraFollowTest, DampedCameraClosesInWithoutOvershoot) {
  Build(false, 0.3f);
  RunFrames(1);  // placed at once on the first frame
  EXPECT_FLOAT_EQ(camera->gameObject()->transform.position().x, 6);
  player->transform.SetPosition({10, 1, 0});
  float last = 6;
  // The goal is 10 + 6 = 16. Each frame may only move towards it and never past it, and 180 frames
  // are 3 s, ten times the damping value.
  for (int i = 0; i < 180; ++i) {
    RunFrames(1);
    const float x = camera->gameObject()->transform.position().x;
    EXPECT_GE(x, last);
    EXPECT_LE(x, 16);
    last = x;
  }
  EXPECT_NEAR(last, 16, 0.01);
}

TEST_F(CameraFollowTest, DestroyedTargetLeavesTheCameraWhereItWas) {
  Build(false, 0);
  player->transform.SetPosition({50, 1, 0});
  RunFrames(1);
  Destroy(player);
  RunFrames(3);
  // The rig's reference reads as null once the player is destroyed, so later frames have no target
  // and the camera stays at 50 + 6 = 56.
  EXPECT_EQ(rig->follow, nullptr);
  EXPECT_FLOAT_EQ(camera->gameObject()->transform.position().x, 56);
}

}  // namespace
