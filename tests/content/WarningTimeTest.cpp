// How long a player sees each kind of hazard coming before it reaches the character, on the
// screen shapes players use: a landscape phone or monitor (16:9), a tablet (4:3), a square window
// and a portrait phone (9:16). Every shape gives at least the warning of a 4:3 screen, and the
// point where hazards come into range is the same distance ahead of the character on every shape
// (the level's run does not depend on the screen), inside the view, so nothing acts unseen.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/PlayerMovement.h"
#include "core/CameraPoints.h"
#include "core/ConfigLevel.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "level/LevelScenario.h"
#include "world/ZoneManager.h"

namespace {

struct Warning {
  float ahead = 0;    // world units visible right of the character
  float inRange = 0;  // world units right of the character where hazards act
  float still = 0, fireBall = 0, airBullet = 0, crowBullet = 0;  // seconds
};

class WarningTimeTest : public LevelScenario {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    LevelScenario::TearDown();
  }

  // Plays level 1 at this screen size until the run is under way and measures the view.
  Warning Measure(int width, int height) {
    engine::Screen::SetSize(width, height);
    Start(LevelOne());
    RunUntil(PlayState::Play);
    Frames(60);
    engine::GameObject* player = Find("Player");
    const float playerX = player->transform.position().x;
    const float run = player->GetComponent<PlayerMovement>()->moveSpeed.x;
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* bulletPoint = Find(CameraPoints::kBulletPoint);
    Warning w;
    w.ahead = camera->ScreenToWorldPoint({static_cast<float>(width), 0, 0}).x - playerX;
    w.inRange = bulletPoint->transform.position().x -
                static_cast<float>(ConfigLevel::ConfigInstance->gapToBulletStartPoint) - playerX;
    // The fastest of each moving kind in the level: fireballs and air bullets move at their
    // zone's fireball speed from where the ground is laid, crow bullets at the zone's bullet
    // speed from 2 units behind a crow that has just come into range.
    int fireBall = 0, airBullet = 0, bullet = 0;
    for (const ZoneInfo& zone : ZoneManager::AllZone) {
      const int speed = std::abs(zone.fireBallSpeed * zone.fireBallDirection);
      if (zone.fireBall > 0) fireBall = std::max(fireBall, speed);
      if (zone.airBullet > 0) airBullet = std::max(airBullet, speed);
      if (zone.crowIdle > 0 || zone.crowFly > 0) bullet = std::max(bullet, std::abs(zone.bulletSpeed * zone.bulletDirection));
    }
    w.still = w.ahead / run;
    w.fireBall = w.ahead / (run + static_cast<float>(fireBall));
    w.airBullet = w.ahead / (run + static_cast<float>(airBullet));
    w.crowBullet = std::min(w.ahead, w.inRange - 2) / (run + static_cast<float>(bullet));
    TearDown();
    return w;
  }
};

TEST_F(WarningTimeTest, EveryScreenShapeWarnsAtLeastAsEarlyAsFourByThree) {
  struct Shape {
    const char* name;
    int width, height;
  };
  const Shape shapes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"1:1", 720, 720}, {"9:16", 720, 1280}};
  const Warning tablet = Measure(1024, 768);
  std::printf("shape  ahead  in range  still  fireball  air bullet  crow bullet (seconds)\n");
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Warning w = Measure(shape.width, shape.height);
    std::printf("%-5s  %5.1f  %8.1f  %5.2f  %8.2f  %10.2f  %11.2f\n", shape.name, w.ahead, w.inRange, w.still,
                w.fireBall, w.airBullet, w.crowBullet);
    EXPECT_GE(w.still, tablet.still - 0.01f);
    EXPECT_GE(w.fireBall, tablet.fireBall - 0.01f);
    EXPECT_GE(w.airBullet, tablet.airBullet - 0.01f);
    EXPECT_GE(w.crowBullet, tablet.crowBullet - 0.01f);
    EXPECT_NEAR(w.inRange, tablet.inRange, 0.01f) << "hazards would act at another distance on this shape";
    EXPECT_LE(w.inRange, w.ahead + 0.01f) << "hazards would act before they are on screen";
  }
}

}  // namespace
