// What the UI puts on the screen, drawn headless with SDL's software renderer: elements inside
// their rects only, text rasterised once and cached, progress bars cut at their value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sdl/FontFaces.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftwareScreen.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiScene.h"
#include "platform/Log.h"

using namespace engine;
using ui_test::Element;

namespace {

// Builds small canvases, draws them through UiRenderer onto a software screen and reads the result
// back as pixel counts, single colours or the number of texts rasterised. The fixture rebuilds the
// screen, sprite cache and renderer for a given size; a test loads its elements, calls Draw and
// only then looks at pixels. Element positions are in 1920x1080 reference units with y going up,
// while the checks use screen pixels with y going down, so at 960x540 a size of 200 covers 100 px.
// Two tests need no canvas and work straight on the text cache and the font measuring.
Image* AddImage(GameObject& o, std::string sprite, Color color = Color::White()) {
  auto* image = o.AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

// A null font leaves the label with the font it was created with.
TextLabel* AddLabel(GameObject& o, std::string text, float size, const char* font = nullptr) {
  auto* label = o.AddComponent<TextLabel>();
  label->SetText(std::move(text));
  label->fontSize = size;
  if (font) label->font = Fonts::Load(font);
  return label;
}

class UiRender : public ui_test::UiScene {
 protected:
  // The base class sets the screen to 1920x1080, so Open has to come after it. A skip here also
  // skips the test body, which would otherwise find the three pointers below still null.
  void SetUp() override {
    UiScene::SetUp();
    if (!Fonts::Default()->available()) GTEST_SKIP() << "no font installed";
    Open(960, 540);  // half the reference size: scale 0.5
  }
  // Can be called again within a test to change the screen size while the loaded scene stays. The
  // old renderer and sprite cache go first because both were built on the old screen's SDL
  // renderer.
  void Open(int w, int h) {
    ui.reset();
    sprites.reset();
    screen = std::make_unique<ui_test::SoftwareScreen>(w, h);
    ASSERT_TRUE(screen->ok()) << SDL_GetError();
    // The engine's global size has to match the surface just made, as the base SetUp left it at
    // 1920x1080.
    Screen::SetSize(w, h);
    sprites = std::make_unique<SpriteCache>(screen->renderer());
    ui = std::make_unique<UiRenderer>(screen->renderer(), *sprites);
  }
  void Draw() {
    screen->Clear();
    ui->Draw(scene(), screen->width(), screen->height());
    screen->Finish();
  }
  // Declared in the order they depend on each other: members are destroyed in reverse, so the
  // renderer goes before the sprite cache and the cache before the screen.
  std::unique_ptr<ui_test::SoftwareScreen> screen;
  std::unique_ptr<SpriteCache> sprites;
  std::unique_ptr<UiRenderer> ui;
};

TEST_F(UiRender, ImagesAndLabelsPaintInsideTheirRectsOnly) {
  Load([](Scene&, GameObject& canvas) {
    AddImage(*Element(canvas, "block", {0, 1}, {0, 1}, {0, 0}, {200, 100}), "", {1, 0, 0, 1});  // px 0,0 100x50
    AddImage(*Element(canvas, "coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}), "ui_coin");  // px 430,220
    AddLabel(*Element(canvas, "title", {0.5f, 0}, {0.5f, 0}, {0, 40}, {800, 120}), "GAME OVER", 72);  // 280,460 400x60
    GameObject* hidden = Element(canvas, "hidden", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Stretched over the canvas in opaque black and added last, so it would spoil the sky checks
    // below if an inactive object were drawn.
    hidden->GetComponent<RectTransform>()->stretch = true;
    AddImage(*hidden, "", {0, 0, 0, 1});
    hidden->SetActive(false);
  });
  Draw();
  const SDL_Color block = screen->Pixel(50, 25);
  EXPECT_EQ(block.r, 255);
  EXPECT_EQ(block.g, 0);
  // The right and bottom bounds are exclusive, so this asks for all 5000 pixels of the block; the
  // next line looks at 10 px strips just right of it and below it.
  EXPECT_EQ(screen->Painted(0, 0, 100, 50), 100 * 50);
  EXPECT_EQ(screen->Painted(100, 0, 110, 60) + screen->Painted(0, 50, 100, 60), 0);

  EXPECT_FALSE(screen->IsSky(480, 270));
  // Only more than half of the 100x100 px square is asked for, which leaves room for transparent
  // parts in the art.
  EXPECT_GT(screen->Painted(430, 220, 530, 320), 100 * 100 / 2);
  EXPECT_EQ(screen->Painted(420, 210, 540, 220) + screen->Painted(420, 320, 540, 330), 0);

  EXPECT_GT(screen->Painted(280, 460, 680, 520), 500);
  EXPECT_EQ(screen->Painted(0, 440, 960, 460), 0);  // above the label's rect
  // The label spans x 280 to 680; these areas begin 10 px outside it on either side and run down
  // to the bottom edge.
  EXPECT_EQ(screen->Painted(0, 460, 270, 540) + screen->Painted(690, 460, 960, 540), 0);
}

TEST_F(UiRender, ArtKeepsItsShapeInsideTheRectUnlessToldToStretch) {
  Load([](Scene&, GameObject& canvas) {
    AddImage(*Element(canvas, "wide", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}), "btn_wide");  // art 3:1
  });
  auto* image = scene().Find("wide")->GetComponent<Image>();  // px 380..580 x 170..370
  Draw();
  // 200 px wide at 3:1 is about 67 px high, centred on y 270: roughly 237 to 303. The empty areas
  // stop a few pixels short of that band, and the filled check below stays inside it.
  EXPECT_EQ(screen->Painted(380, 170, 580, 232), 0);  // a 200 x 67 band in the middle
  EXPECT_EQ(screen->Painted(380, 308, 580, 370), 0);
  EXPECT_GT(screen->Painted(380, 240, 580, 300), 200 * 60 * 3 / 4);
  image->preserveAspect = false;
  Draw();
  // The unstretched band could paint at most about 200 x 67 = 13400 px here, so the 27000 asked
  // for is reached only when the art fills the height too.
  EXPECT_GT(screen->Painted(380, 180, 580, 360), 200 * 180 * 3 / 4);
}

TEST_F(UiRender, ButtonStateTintsItsImage) {
  Load([](Scene&, GameObject& canvas) {
    GameObject* o = Element(canvas, "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    AddImage(*o, "", {1, 1, 1, 1});
    o->AddComponent<Button>();
  });
  auto* button = scene().Find("button")->GetComponent<Button>();
  Draw();
  EXPECT_EQ(screen->Pixel(480, 270).r, 255);
  // No frame runs between the click and the draw, so the pressed tint is seen before anything
  // could fade it: 0.7 x 255 = 178.5, rounded to 179.
  button->Click();
  Draw();
  EXPECT_EQ(screen->Pixel(480, 270).r, 179);  // 0.7 of white
  button->interactable = false;
  Draw();
  // Greyed and half see-through: sky shows under it.
  const SDL_Color c = screen->Pixel(480, 270);
  // 153 is the grey of the button, 140 and 240 the red and blue of the sky. Half of each gives 146
  // for red and 196 for blue, with 2 allowed for rounding in the blend.
  EXPECT_NEAR(c.r, (153 + 140) / 2, 2);
  EXPECT_NEAR(c.b, (153 + 240) / 2, 2);
}

TEST_F(UiRender, SliderFillIsCutAtItsFraction) {
  Load([](Scene&, GameObject& canvas) {
    auto* s = Element(canvas, "bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 80})->AddComponent<Slider>();
    s->backSprite = "";  // the sky shows where the fill is not
    s->minValue = 100;
    s->maxValue = 300;
  });
  auto* slider = scene().Find("bar")->GetComponent<Slider>();  // px 180..780, y 250..290
  // The fraction is (value - 100) / 200 along a 600 px bar starting at x 180: 150 gives a quarter,
  // 180 + 150 = 330. 1000 is held at the full bar and 0, below the minimum, at an empty one.
  struct Case {
    float value;
    int filledTo;  // screen x the fill reaches
  } cases[] = {{150, 330}, {300, 780}, {1000, 780}, {0, 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    slider->value = c.value;
    Draw();
    // One row through the middle of the bar, keeping clear of its left end and of the cut. For the
    // empty bar the range runs backwards, from 200 to 170, so the expected count is held at 0
    // instead of -30.
    EXPECT_EQ(screen->Painted(200, 270, c.filledTo - 10, 271), std::max(0, c.filledTo - 10 - 200));
    EXPECT_EQ(screen->Painted(c.filledTo + 2, 270, 960, 271), 0);
  }
}

TEST_F(UiRender, TextIsRasterisedOnceAcrossFramesAndAgainOnlyWhenItChanges) {
  Load([](Scene&, GameObject& canvas) {
    AddLabel(*Element(canvas, "coins", {0, 1}, {0, 1}, {20, -20}, {300, 80}), "125", 48);
    // Auto sizing may try several sizes for this label, yet it must count as one raster: two
    // labels, two rasters.
    auto* fitted = AddLabel(*Element(canvas, "distance", {0.5f, 1}, {0.5f, 1}, {0, -20}, {400, 80}), "1234 m", 48);
    fitted->enableAutoSizing = true;
  });
  auto* coins = scene().Find("coins")->GetComponent<TextLabel>();
  Draw();
  const size_t first = ui->texts().rasterCount();
  EXPECT_EQ(first, 2u);
  for (int frame = 0; frame < 30; ++frame) {
    coins->SetText("125");  // the HUD sets its numbers every frame
    // Alpha goes from 1 down to about 0.52, so the label stays visible throughout and the
    // unchanged count can't come from it no longer being drawn.
    coins->color.a = 1.0f - static_cast<float>(frame) / 60;  // a fade is not a new text
    Draw();
  }
  EXPECT_EQ(ui->texts().rasterCount(), first);
  coins->SetText("126");
  Draw();
  // The second draw of the same text must come from the cache, so both draws together add one
  // raster.
  Draw();
  EXPECT_EQ(ui->texts().rasterCount(), first + 1);
  // Unlike alpha, a change of red, green or blue does need the text rasterised again.
  coins->color = {1, 0.8f, 0, 1};
  Draw();
  EXPECT_EQ(ui->texts().rasterCount(), first + 2);
}

TEST_F(UiRender, TextCacheDropsTheLeastRecentlyUsedBeyondItsCapacity) {
  FontFaces faces;
  TextCache cache(screen->renderer(), faces);
  const TextStyle style{Fonts::Default(), 20, Color::White(), true, {0, 0, 0, 1}, TextAlign::Center};
  // Asks for one text more than fits, "0" up to the capacity itself, so the last one pushes out
  // "0". The cache was given `faces`, which is declared first and so outlives it.
  for (size_t i = 0; i <= TextCache::kCapacity; ++i) ASSERT_NE(cache.Get(std::to_string(i), style), nullptr);
  EXPECT_EQ(cache.size(), TextCache::kCapacity);
  const size_t drawn = cache.rasterCount();
  EXPECT_EQ(drawn, TextCache::kCapacity + 1);
  cache.Get("1", style);  // the oldest one kept
  EXPECT_EQ(cache.rasterCount(), drawn);
  // Drawing "0" again needs a place. "1" was just used, which leaves "2" as the oldest, so "2" is
  // the one to go.
  cache.Get("0", style);  // dropped, drawn again
  EXPECT_EQ(cache.rasterCount(), drawn + 1);
  cache.Get("2", style);  // dropped to make room for "0": "1" was used since
  cache.Get("1", style);
  EXPECT_EQ(cache.rasterCount(), drawn + 2);
}

// Needs neither scene nor screen, so it does without the fixture and checks for a font itself.
TEST(TextLabelAutoSize, TakesTheLargestSizeThatFits) {
  if (!Fonts::Default()->available()) GTEST_SKIP() << "no font installed";
  FontFaces faces;
  const FontAsset* font = Fonts::Default();
  struct Case {
    const char* text;
    int boxW, boxH;
  } cases[] = {{"Continue", 300, 80}, {"Weiterspielen mit Herzen", 300, 80}, {"3", 200, 200}, {"two\nlines", 300, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // 8 and 150 are the smallest and largest size allowed. The boxes must be small enough to stop
    // the text before 150, or the check one size up would still fit and fail.
    const int px = faces.FitSize(font, c.text, true, 8, 150, c.boxW, c.boxH);
    int w = 0, h = 0;
    ASSERT_TRUE(faces.Measure(font, px, c.text, FontFaces::OutlineFor(px), w, h));
    EXPECT_LE(w, c.boxW);
    EXPECT_LE(h, c.boxH);
    // The outline is worked out anew for the larger size, since it counts towards the measured
    // width and height.
    ASSERT_TRUE(faces.Measure(font, px + 1, c.text, FontFaces::OutlineFor(px + 1), w, h));
    EXPECT_TRUE(w > c.boxW || h > c.boxH) << "size " << px << " is not the largest";
  }
  EXPECT_EQ(faces.FitSize(font, "far too long a text for this", true, 20, 60, 50, 10), 20);  // never below min
}

// The HUD and a board in several scripts, as a player sees them on a desktop window, a wide
// phone and an upright phone. Set RUNNER_UI_SNAPSHOT to a .png path to look at them (the other
// shapes go next to it, named by size).
TEST_F(UiRender, HudAndBoardDrawWithAllTheirArtAndFontsOnEveryScreenShape) {
  std::vector<std::string> log;
  // Captured before the scene is built, so messages from loading count as well as those from
  // drawing.
  platform::Log::SetCapture(&log);
  Load([](Scene&, GameObject& canvas) {
    const Color gold{1, 0.85f, 0.2f, 1};
    auto icon = [&](const char* name, const char* sprite, float x) {
      AddImage(*Element(canvas, name, {0, 1}, {0, 1}, {x, -24}, {96, 96}), sprite);
    };
    auto counter = [&](const char* name, const char* text, float x) {
      TextLabel* l = AddLabel(*Element(canvas, name, {0, 1}, {0, 1}, {x, -24}, {180, 96}), text, 56);
      l->align = TextAlign::Left;
      return l;
    };
    icon("lifeIcon", "ui_life", 32);
    counter("lives", "3", 136);
    icon("coinIcon", "ui_coin", 260);
    counter("coins", "125", 364)->color = gold;
    icon("distanceIcon", "ui_distance", 560);
    counter("distance", "1234 m", 664);
    auto* bar = Element(canvas, "progress", {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 40})->AddComponent<Slider>();
    bar->value = 0.42f;
    AddLabel(*Element(canvas, "percent", {0.5f, 0}, {0.5f, 0}, {0, 84}, {200, 60}), "42%", 40);
    GameObject* pause = Element(canvas, "pause", {1, 1}, {1, 1}, {-24, -24}, {140, 140});
    AddImage(*pause, "btn_pause");
    pause->AddComponent<Button>();

    GameObject* board = Element(canvas, "board", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {900, 700});
    AddImage(*board, "panel");
    AddLabel(*Element(*board, "title", {0.5f, 1}, {0.5f, 1}, {0, -40}, {800, 110}), "Paused", 84)->color = gold;
    const char* words[][2] = {{"Продолжить", "Fonts/NotoSans-RegularRussianSDF"},
                              {"继续 · 繼續", "Fonts/NotoSansCJKsc-Bold SDF"},
                              {"続ける · 계속", "Fonts/NotoSansCJKjp-Bold SDF"}};
    for (int i = 0; i < 3; ++i) {
      // The tops lie at -180, -330 and -480, which leaves 10 units between buttons 140 high and
      // keeps the last one inside the 700 high board.
      GameObject* b = Element(*board, "choice", {0.5f, 1}, {0.5f, 1}, {0, -180.0f - 150.0f * i}, {420, 140});
      AddImage(*b, "btn_wide");
      // The third button is disabled, so the greyed look is drawn as well.
      b->AddComponent<Button>()->interactable = i != 2;
      GameObject* text = b->CreateChild("label");
      auto* rt = text->AddComponent<RectTransform>();
      rt->stretch = true;
      rt->sizeDelta = {30, 20};
      TextLabel* label = AddLabel(*text, words[i][0], 48, words[i][1]);
      label->enableAutoSizing = true;
      label->fontSizeMax = 56;
    }
    AddLabel(*Element(canvas, "countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 0}, {300, 300}), "3", 220);
  });

  const std::pair<int, int> shapes[] = {{1280, 720}, {2400, 1080}, {1080, 1920}};
  for (const auto& [w, h] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // Only the screen and the renderer are new; the same scene is laid out again for each shape.
    Open(w, h);
    Draw();
    for (const char* name : {"pause", "board", "lifeIcon"}) {
      // The rect is worked out for the size just drawn, so its centre can be used as a pixel
      // position directly.
      const UiRect r = scene().Find(name)->GetComponent<RectTransform>()->ScreenRect(w, h);
      EXPECT_FALSE(screen->IsSky(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2))) << name;
    }
    if (const char* path = std::getenv("RUNNER_UI_SNAPSHOT")) {
      std::filesystem::path file = path;
      // The first shape takes the path as given; with hud.png the next is hud-2400x1080.png in the
      // same folder.
      if (w != 1280) file.replace_filename(file.stem().string() + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
      EXPECT_TRUE(screen->Save(file.string()));
    }
  }
  // The capture points at a local vector, so it has to be taken off before the test returns.
  platform::Log::SetCapture(nullptr);
  for (const auto& line : log) ADD_FAILURE() << "unexpected: " << line;  // missing art or fonts
}

TEST_F(UiRender, TextMeshStandsAtItsWorldPositionThroughTheMainCamera) {
  Load([](Scene& s, GameObject&) {
    GameObject* camera = s.CreateObject("camera");
    camera->SetTag("MainCamera");
    // The size is half the visible height, so 10 units fill 540 px. The region is 2 units right of
    // the camera and 1 above it, hence 108 px and 54 px from the middle.
    camera->AddComponent<Camera>()->orthographicSize = 5;  // 54 px per unit on 540 px
    camera->transform.SetPosition({10, 0, -10});
    GameObject* region = s.CreateObject("region");
    region->transform.SetPosition({12, 1, 0});  // screen 480 + 108, 270 - 54
    auto* text = region->AddComponent<TextMesh>();
    text->text = "7";
    text->fontSize = 0.5f;  // a 27 px tall digit
  });
  Draw();
  EXPECT_GT(screen->Painted(588 - 15, 216 - 15, 588 + 15, 216 + 15), 50);
  // Everything left of x 560 and below y 250 must stay sky, which catches a text placed from the
  // canvas or with y turned over.
  EXPECT_EQ(screen->Painted(0, 0, 560, 540) + screen->Painted(560, 250, 960, 540), 0);
  scene().Find("region")->SetActive(false);
  Draw();
  EXPECT_EQ(screen->Painted(0, 0, 960, 540), 0);
}

}  // namespace
