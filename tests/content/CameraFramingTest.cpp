// The level's framing holds on every screen shape the window is resized to during play: the
// character stays in the left part of the view, never off screen or against its edge.
#include "content/CameraFraming.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "level/LevelScenario.h"

namespace {

class CameraFramingTest : public LevelScenario {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1280, 720);
    LevelScenario::TearDown();
  }
  // Where the character is drawn across the screen: 0 at the left edge, 1 at the right.
  float CharacterAcross() {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(Find("Player")->transform.position());
    return at.x / static_cast<float>(engine::Screen::width());
  }
};

TEST_F(CameraFramingTest, TheCharacterKeepsItsPlaceAfterEveryResize) {
  engine::Screen::SetSize(1280, 720);
  Start();
  RunUntil(PlayState::Play);
  Frames(120);
  const float at16by9 = CharacterAcross();
  EXPECT_GT(at16by9, 0.15f);
  EXPECT_LT(at16by9, 0.35f);
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{405, 720}, Size{720, 720}, Size{1024, 768}, Size{2400, 1080}, Size{1280, 720}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    engine::Screen::SetSize(size.width, size.height);
    Frames(2);
    const float across = CharacterAcross();
    EXPECT_GT(across, 0.15f) << "the character hugs the left edge or is off screen";
    EXPECT_LT(across, 0.35f);
  }
  EXPECT_NEAR(CharacterAcross(), at16by9, 0.01f);
}

}  // namespace
