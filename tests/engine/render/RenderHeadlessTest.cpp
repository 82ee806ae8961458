// The SDL backend without a display: frames drawn into memory, screenshots as PNG files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/Log.h"

using namespace engine;

namespace {

struct Rgba {
  int r, g, b, a;
};

std::optional<Rgba> PixelOf(const std::string& png, int x, int y) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  Rgba out{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(s);
  return out;
}

class RenderHeadlessTest : public render_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::Log::SetCapture(&log);
    dir = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    platform::Log::SetCapture(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    SceneTest::TearDown();
  }
  std::unique_ptr<SdlRenderer> Make(int w = 320, int h = 180) {
    std::string error;
    auto r = SdlRenderer::Create({.width = w, .height = h, .headless = true}, &error);
    EXPECT_TRUE(r) << error;
    return r;
  }
  // A sky-blue camera over a sprite in the middle of the screen.
  SpriteRenderer* BuildScene(const std::string& sprite) {
    SpriteRenderer* sr = nullptr;
    Load([&](Scene& s) {
      GameObject* cam = s.CreateObject("cam");
      cam->SetTag("MainCamera");
      cam->transform.SetPosition({3, 1, -10});
      cam->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.9f, 1};
      GameObject* o = s.CreateObject("thing");
      o->transform.SetPosition({3, 1, 0});
      sr = o->AddComponent<SpriteRenderer>();
      sr->sprite = sprite;
      sr->size = {3, 3};
    });
    return sr;
  }
  std::vector<std::string> log;
  std::filesystem::path dir;
};

TEST_F(RenderHeadlessTest, TintedSpriteShowsInTheScreenshot) {
  auto r = Make();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->headless());
  EXPECT_EQ(Screen::width(), 320);
  EXPECT_EQ(Screen::height(), 180);
  SpriteRenderer* coin = BuildScene("coin");
  coin->color = {1, 0, 0, 1};
  r->Render(*SceneManager::ActiveScene());

  const std::string png = (dir / "frame.png").string();
  ASSERT_TRUE(r->SaveScreenshot(png));
  const auto centre = PixelOf(png, 160, 90);
  ASSERT_TRUE(centre);
  EXPECT_GT(centre->r, 150);
  EXPECT_LT(centre->g, 60);
  EXPECT_LT(centre->b, 60);
  const auto corner = PixelOf(png, 2, 2);  // background colour
  ASSERT_TRUE(corner);
  EXPECT_NEAR(corner->r, 51, 2);
  EXPECT_NEAR(corner->g, 102, 2);
  EXPECT_NEAR(corner->b, 230, 2);
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(RenderHeadlessTest, StrongOutlinesDrawADarkEdgeRoundOutlinedArtOnly) {
  auto r = Make();
  ASSERT_TRUE(r);
  // The first pixel from the right along the middle row that is not the sky, and the colour a
  // pixel further in (past the soft edge).
  auto edge = [&](bool outlined, bool strong) -> std::pair<int, Rgba> {
    SpriteRenderer* sr = BuildScene("coin");
    sr->outlined = outlined;
    SpriteRenderer::strongOutlines = strong;
    r->Render(*SceneManager::ActiveScene());
    SpriteRenderer::strongOutlines = false;
    const std::string png = (dir / "outline.png").string();
    EXPECT_TRUE(r->SaveScreenshot(png));
    for (int x = 319; x >= 0; --x) {
      const auto p = PixelOf(png, x, 90);
      if (p && (std::abs(p->r - 51) > 8 || std::abs(p->g - 102) > 8 || std::abs(p->b - 230) > 8))
        return {x, PixelOf(png, x - 1, 90).value_or(Rgba{})};
    }
    return {-1, {}};
  };
  const auto plain = edge(true, false);
  const auto outlined = edge(true, true);
  const auto notAHazard = edge(false, true);
  ASSERT_GT(plain.first, 160);
  EXPECT_GE(outlined.first, plain.first + 2) << "the outline stands outside the art";
  EXPECT_LT(outlined.second.r + outlined.second.g + outlined.second.b, 150) << "the outline is dark";
  EXPECT_EQ(notAHazard.first, plain.first) << "only outlined art takes the outline";
}

TEST_F(RenderHeadlessTest, ScreenshotFailuresReturnFalseWithOneLogLine) {
  auto r = Make();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->SaveScreenshot((dir / "early.png").string()));  // nothing drawn yet
  EXPECT_EQ(log.size(), 1u);

  BuildScene("coin");
  r->Render(*SceneManager::ActiveScene());
  log.clear();
  const std::string blocked = (dir / "file").string();
  { std::FILE* f = std::fopen(blocked.c_str(), "w"); std::fclose(f); }
  EXPECT_FALSE(r->SaveScreenshot(blocked + "/frame.png"));  // a file where a folder should be
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(r->SaveScreenshot((dir / "missing" / "frame.png").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing")) << "no folder is made for a screenshot";
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RenderHeadlessTest, MissingArtDrawsThePlaceholderAndLogsOnce) {
  auto r = Make();
  ASSERT_TRUE(r);
  BuildScene("no_such_art");
  for (int i = 0; i < 3; ++i) r->Render(*SceneManager::ActiveScene());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("no_such_art"), std::string::npos);

  const std::string png = (dir / "missing.png").string();
  ASSERT_TRUE(r->SaveScreenshot(png));
  // The checker: magenta and black squares, never the background.
  int magenta = 0, black = 0;
  for (int x = 120; x < 200; x += 3) {
    const auto p = PixelOf(png, x, 90);
    ASSERT_TRUE(p);
    if (p->r > 200 && p->g < 50 && p->b > 200) ++magenta;
    if (p->r < 50 && p->g < 50 && p->b < 50) ++black;
  }
  EXPECT_GT(magenta, 3);
  EXPECT_GT(black, 3);
}

// A tall bar standing on its pivot (bottom centre) at the middle of the screen: where it shows
// says which way it was placed and turned. 18 px per unit, the bar reaches 1.5 units = 27 px.
TEST_F(RenderHeadlessTest, SpritesStandOnTheirPivotAndTurnCounterClockwise) {
  struct Case {
    float rotation;
    int dx, dy;  // screen direction the bar should reach along
  };
  const Case cases[] = {{0, 0, -1}, {90, -1, 0}, {-90, 1, 0}, {180, 0, 1}};
  auto r = Make();
  ASSERT_TRUE(r);
  SpriteRenderer* bar = BuildScene("missing_bar");  // the placeholder: opaque edge to edge
  bar->size = {0.4f, 1.5f};
  bar->pivot = {0.5f, 0};
  auto isBackground = [](const Rgba& p) { return std::abs(p.r - 51) < 3 && std::abs(p.g - 102) < 3 && std::abs(p.b - 230) < 3; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    bar->transform().SetRotation(c.rotation);
    r->Render(*SceneManager::ActiveScene());
    const std::string png = (dir / "bar.png").string();
    ASSERT_TRUE(r->SaveScreenshot(png));
    struct Probe {
      int dx, dy;
      bool covered;
    };
    // Along the bar: covered; behind the pivot and off to the side: background.
    const Probe probes[] = {{c.dx, c.dy, true}, {-c.dx, -c.dy, false}, {c.dy, c.dx, false}};
    for (const auto& probe : probes) {
      const auto p = PixelOf(png, 160 + probe.dx * 20, 90 + probe.dy * 20);
      ASSERT_TRUE(p);
      EXPECT_EQ(!isBackground(*p), probe.covered) << probe.dx << "," << probe.dy;
    }
  }
}

TEST_F(RenderHeadlessTest, BackgroundArtCoversTheScreen) {
  auto r = Make();
  ASSERT_TRUE(r);
  SpriteRenderer* sr = BuildScene("coin");
  sr->gameObject()->SetActive(false);
  Camera::main()->backgroundSprite = "tile_float";  // any art that fills its box edge to edge
  r->Render(*SceneManager::ActiveScene());
  const std::string png = (dir / "bg.png").string();
  ASSERT_TRUE(r->SaveScreenshot(png));
  const auto p = PixelOf(png, 160, 90);
  ASSERT_TRUE(p);
  EXPECT_FALSE(std::abs(p->r - 51) < 3 && std::abs(p->g - 102) < 3 && std::abs(p->b - 230) < 3);
}

// Without a display, asking for a window fails with a message instead of crashing.
TEST(RenderWindowTest, NoDisplayGivesAClearError) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  ::unsetenv("DISPLAY");
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  std::string error;
  auto r = SdlRenderer::Create({}, &error);
  ::unsetenv("SDL_VIDEODRIVER");
  if (display) ::setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_FALSE(r);
  EXPECT_NE(error.find("no display available"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
