// Where elements land on screens of different shapes: anchors, pivots, nesting, stretching and
// the canvas scale factor.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/UiScene.h"

using namespace engine;
using ui_test::Element;

namespace {

void ExpectRect(const UiRect& got, const UiRect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1920, 1080, 0.5f, 1.0f},
      {1280, 720, 0.5f, 2.0f / 3.0f},
      {2400, 1080, 0.5f, 1.118034f},  // sqrt(1.25 * 1)
      {1080, 1920, 0.5f, 1.0f},       // sqrt(0.5625 * 1.7778)
      {2400, 1080, 0.0f, 1.25f},      // width only
      {2400, 1080, 1.0f, 1.0f},       // height only
  };
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactorFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
  }
  Canvas canvas;
  EXPECT_EQ(canvas.ScaleFactorFor(0, 0), 1.0f);  // a minimised window lays out nothing, safely
}

TEST(CanvasScale, FitInsideKeepsTheWholeReferenceLayoutOnScreen) {
  struct Case {
    int w, h;
    float scale;
  } cases[] = {{1920, 1080, 1.0f}, {2400, 1080, 1.0f}, {720, 1280, 0.375f}, {1024, 768, 0.5333333f}};
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.fitInside = true;
    EXPECT_NEAR(canvas.ScaleFactorFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h;
  }
}

TEST(CanvasScale, AnUprightScreenFitsThePortraitReferenceWhenThereIsOne) {
  struct Case {
    int w, h;
    float scale;
  } cases[] = {
      {1280, 720, 2.0f / 3.0f},  // landscape: the reference as ever
      {720, 1280, 0.6f},         // 1200 wide fills the width (the landscape reference gives 0.375)
      {1170, 2532, 0.975f},
      {800, 900, 0.45f},         // squarer than the portrait reference: its height limits
      {1000, 1000, 0.5208333f},  // square is not upright
  };
  for (const auto& c : cases) {
    Canvas canvas;
    canvas.fitInside = true;
    canvas.portraitReference = {1200, 2000};
    EXPECT_NEAR(canvas.ScaleFactorFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h;
  }
}

TEST(UiLayout, PlacesByAnchorPivotAndOffsetOnTheScaledScreen) {
  const UiRect screen{0, 0, 1280, 720};  // scale 2/3: a 150 px element is 100 px
  const float s = 2.0f / 3.0f;
  struct Case {
    const char* what;
    Vector2 anchor, pivot, position;
    UiRect want;
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {590, 310, 100, 100}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 0}, {0, 0, 100, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {0, 0}, {1180, 0, 100, 100}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {0, 620, 100, 100}},
      {"bottom-right corner", {1, 0}, {1, 0}, {0, 0}, {1180, 620, 100, 100}},
      {"offset is y up", {0, 1}, {0, 1}, {30, -60}, {20, 40, 100, 100}},
      {"pivot hangs the rect off the anchor", {0.5f, 0.5f}, {0, 0}, {0, 0}, {640, 260, 100, 100}},
  };
  for (const auto& c : cases) {
    RectTransform rt;
    rt.anchor = c.anchor;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = {150, 150};
    SCOPED_TRACE(c.what);
    ExpectRect(rt.PlaceIn(screen, s), c.want);
  }
}

TEST(UiLayout, StretchFillsTheParentInsetBySizeDelta) {
  RectTransform rt;
  rt.stretch = true;
  rt.sizeDelta = {0, 0};
  ExpectRect(rt.PlaceIn({100, 50, 400, 200}, 0.5f), {100, 50, 400, 200});
  rt.sizeDelta = {20, 40};  // reference px on each side, halved by the scale
  rt.anchoredPosition = {10, 10};
  ExpectRect(rt.PlaceIn({100, 50, 400, 200}, 0.5f), {115, 65, 380, 160});
  rt.sizeDelta = {1000, 1000};  // an inset past the middle leaves nothing, not a negative size
  EXPECT_EQ(rt.PlaceIn({100, 50, 400, 200}, 0.5f).w, 0);
}

class UiLayoutScene : public ui_test::UiScene {};

TEST_F(UiLayoutScene, NestedRectsFollowTheirParentsUpToTheCanvas) {
  Load([](Scene&, GameObject& canvas) {
    // A top bar across the screen, a coin counter at its right end, and a plain grouping object
    // (no RectTransform) whose children lay out against the whole canvas again.
    GameObject* bar = Element(canvas, "bar", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1920, 120});
    Element(*bar, "coins", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {200, 80});
    GameObject* group = bar->CreateChild("group");
    Element(*group, "corner", {0, 0}, {0, 0}, {0, 0}, {50, 50});
    GameObject* panel = Element(canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
    GameObject* fill = Element(*panel, "fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
    fill->GetComponent<RectTransform>()->stretch = true;
  });
  auto rect = [&](const char* name, int w, int h) {
    return scene().Find(name)->GetComponent<RectTransform>()->ScreenRect(w, h);
  };
  ExpectRect(rect("coins", 1920, 1080), {1700, 20, 200, 80});
  ExpectRect(rect("corner", 1920, 1080), {0, 1030, 50, 50});
  ExpectRect(rect("fill", 1920, 1080), {610, 290, 700, 500});
  // A phone held upright: scale 1, the canvas is 1080 x 1920 reference px; the bar, 1920 wide,
  // stays centred and the counter stays at its right end.
  ExpectRect(rect("coins", 1080, 1920), {1280, 20, 200, 80});
  ExpectRect(rect("fill", 1080, 1920), {190, 710, 700, 500});
  // A wide phone: scale sqrt(1.25); the bar keeps its reference width, centred.
  const float s = 1.118034f;
  ExpectRect(rect("coins", 2400, 1080), {1200 + 960 * s - 20 * s - 200 * s, 20 * s, 200 * s, 80 * s});
}

TEST_F(UiLayoutScene, ARowWrapsIntoCentredLinesAndBackIntoOne) {
  Load([](Scene&, GameObject& canvas) {
    GameObject* row = Element(canvas, "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 400});
    row->AddComponent<RowLayout>();
    for (const char* name : {"a", "b", "c", "hidden", "d", "e"})
      Element(*row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    row->FindChild("hidden")->SetActive(false);
  });
  GameObject& row = *canvas().FindChild("Row");
  auto& layout = *row.GetComponent<RowLayout>();
  layout.spacing = 20;
  layout.lineSpacing = 10;
  const auto at = [&](const char* name) { return row.FindChild(name)->GetComponent<RectTransform>()->anchoredPosition; };

  layout.perLine = 2;  // a, b / c, d / e: three lines of 50, 10 apart, about the middle
  layout.Arrange();
  EXPECT_EQ(at("a"), (Vector2{-60, 60}));
  EXPECT_EQ(at("b"), (Vector2{60, 60}));
  EXPECT_EQ(at("c"), (Vector2{-60, 0}));
  EXPECT_EQ(at("d"), (Vector2{60, 0}));
  EXPECT_EQ(at("e"), (Vector2{0, -60})) << "a short last line is centred on its own";

  layout.perLine = 5;  // back on one line: the heights the lines gave are put back too
  layout.Arrange();
  for (const auto& [name, x] : {std::pair{"a", -240.0f}, {"b", -120.0f}, {"c", 0.0f}, {"d", 120.0f}, {"e", 240.0f}})
    EXPECT_EQ(at(name), (Vector2{x, 0})) << name;
}

TEST_F(UiLayoutScene, AnOrientationLayoutArrangesOnlyWhenTheScreenTurns) {
  Runtime runtime;
  std::vector<bool> calls;
  Load([&calls](Scene&, GameObject& canvas) {
    canvas.AddComponent<OrientationLayout>()->SetArrange([&calls](bool portrait) { calls.push_back(portrait); });
  });
  EXPECT_EQ(calls, (std::vector<bool>{false})) << "arranged for the screen it is built on";
  runtime.RunFrame();
  Screen::SetSize(1080, 1920);
  runtime.RunFrame();
  runtime.RunFrame();
  Screen::SetSize(1920, 1000);  // another landscape size: then back to landscape
  runtime.RunFrame();
  Screen::SetSize(2400, 1080);
  runtime.RunFrame();
  EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));
  // A check measuring the scene at a shape arranges it for that shape, whatever the screen is.
  OrientationLayout::ApplyAll(scene(), 1080, 2400);
  EXPECT_EQ(calls.back(), true);
}

TEST_F(UiLayoutScene, WithANotchButtonsKeepToTheSafeAreaWhileBackdropsCoverTheScreen) {
  Load([](Scene&, GameObject& canvas) {
    Element(canvas, "pause", {0, 1}, {0, 1}, {0, 0}, {100, 100});
    Element(canvas, "coins", {1, 0}, {1, 0}, {0, 0}, {100, 100});
    GameObject* shade = Element(canvas, "shade", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    shade->GetComponent<RectTransform>()->stretch = true;
    Element(*shade, "home", {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100});
  });
  // 844x390 CSS px at three device pixels each, a notch on the left, the home bar below.
  const Screen::Insets before = Screen::safeInsets();
  const int w = Screen::width(), h = Screen::height();
  Screen::SetSize(2532, 1170);
  Screen::SetSafeInsets({141, 0, 141, 63});
  auto rect = [&](const char* name, int sw, int sh) {
    return scene().Find(name)->GetComponent<RectTransform>()->ScreenRect(sw, sh);
  };
  const float s = scene().Find("pause")->parent()->GetComponent<Canvas>()->ScaleFactorFor(2532, 1170);
  ExpectRect(rect("pause", 2532, 1170), {141, 0, 100 * s, 100 * s});
  ExpectRect(rect("coins", 2532, 1170), {2532 - 141 - 100 * s, 1170 - 63 - 100 * s, 100 * s, 100 * s});
  ExpectRect(rect("shade", 2532, 1170), {0, 0, 2532, 1170});
  ExpectRect(rect("home", 2532, 1170), {141, (1170 - 63) / 2.0f - 50 * s, 100 * s, 100 * s});
  // What is drawn and pressed is where the layout says.
  WalkCanvas(*scene().Find("pause")->parent()->GetComponent<Canvas>(), 2532, 1170, [&](const GameObject& e, const UiRect& r) {
    if (e.GetComponent<RectTransform>()) ExpectRect(r, rect(e.name().c_str(), 2532, 1170));
  });
  // A layout checked at another size has no notch.
  ExpectRect(rect("pause", 1920, 1080), {0, 0, 100, 100});
  Screen::SetSafeInsets(before);
  Screen::SetSize(w, h);
}

}  // namespace
