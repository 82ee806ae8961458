// The touch and text audit on a scene of known sizes: a canvas of 1920x1080 reference pixels on
// a 1920x1080 surface at 3 device pixels per CSS pixel, so 132 reference pixels are 44 CSS pixels.
#include "engine/ui/LayoutAudit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiScene.h"

namespace {

using engine::Vector2;
using ::testing::HasSubstr;

// Every character half its pixel size wide, every line 1.2 times it high.
class BoxMeasure final : public engine::TextMeasure {
 public:
  bool HasGlyph(const engine::FontAsset*, char32_t) override { return true; }
  std::string FamilyName(const engine::FontAsset*) override { return "Box"; }
  // Width counts bytes, not characters, so the captions here stay ASCII. "Ten px" at 30 px is 6 *
  // 30 * 0.5 = 90 wide and 36 high.
  bool Size(const engine::FontAsset*, int px, std::string_view text, bool, int& w, int& h) override {
    w = static_cast<int>(static_cast<float>(text.size()) * px * 0.5f);
    h = static_cast<int>(px * 1.2f);
    return true;
  }
  bool InkRows(const engine::FontAsset*, int px, std::string_view, bool, int& top, int& bottom) override {
    top = 0;
    bottom = static_cast<int>(px * 1.2f);
    return true;
  }
  bool Fits(const engine::FontAsset*, int px, std::string_view text, bool, int boxW, int boxH) override {
    // Compares the uncut height, unlike Size: at 21 px a line needs 25.2, so a box 25 high is
    // refused although Size reports 25.
    return static_cast<float>(text.size()) * px * 0.5f <= static_cast<float>(boxW) && px * 1.2f <= static_cast<float>(boxH);
  }
  int FitSize(const engine::FontAsset* font, std::string_view text, bool outline, int minPx, int maxPx, int boxW,
              int boxH) override {
    // Walks down from the largest size, so the first fit is the largest one. minPx itself is never
    // tried: it is the answer even when the text overflows at that size.
    for (int px = maxPx; px > minPx; --px)
      if (Fits(font, px, text, outline, boxW, boxH)) return px;
    return minPx;
  }
};

// The helpers place elements by their centre, in reference pixels from the parent's centre with y
// up. Each test calls Load with an empty builder first, then adds its elements to the loaded
// canvas.
class LayoutAuditTest : public ui_test::UiScene {
 protected:
  engine::Button* ButtonAt(engine::GameObject& parent, const char* name, Vector2 pos, Vector2 size) {
    return ui_test::Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size)->AddComponent<engine::Button>();
  }
  engine::TextLabel* LabelAt(const char* name, Vector2 pos, Vector2 size, float fontSize, const char* text) {
    auto* label = ui_test::Element(canvas(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size)->AddComponent<engine::TextLabel>();
    label->fontSize = fontSize;
    label->SetText(text);
    return label;
  }
  // Each call builds a new audit, so counts start from zero and a test can change the scene and
  // audit again. 640x360 CSS pixels at ratio 3 give the 1920x1080 surface; a null root means the
  // whole scene.
  engine::LayoutAudit Audit(const engine::GameObject* root = nullptr) {
    engine::LayoutAudit audit(measure_, {640, 360, 3});
    audit.Check(scene(), "Test", root);
    return audit;
  }
  BoxMeasure measure_;
};

TEST_F(LayoutAuditTest, ATargetIsJudgedByItsTouchAreaInCssPixels) {
  Load([](engine::Scene&, engine::GameObject&) {});
  ButtonAt(canvas(), "tooSmall", {-600, 0}, {120, 120});
  ButtonAt(canvas(), "justEnough", {-300, 0}, {132, 132});
  ButtonAt(canvas(), "smallArt", {0, 0}, {60, 60})->touchSize = {132, 132};
  // One short side is enough to fail: 400x100 becomes 133x33, wide enough but under 44 high.
  ButtonAt(canvas(), "thin", {300, 0}, {400, 100});
  // This one and the next would be about 7 CSS pixels wide, yet neither is reported, because they
  // cannot be pressed.
  ButtonAt(canvas(), "hidden", {600, 0}, {20, 20})->gameObject()->SetActive(false);
  ButtonAt(canvas(), "disabled", {600, 300}, {20, 20})->interactable = false;

  const engine::LayoutAudit audit = Audit();
  EXPECT_EQ(audit.smallTargets(), 2);
  EXPECT_THAT(audit.problems(), ::testing::ElementsAre("Test: small target Canvas/tooSmall 40x40 (at least 44x44)",
                                                       "Test: small target Canvas/thin 133x33 (at least 44x44)"));
  EXPECT_EQ(audit.Line(), "layout=640x360 small_targets=2 small_text=0 small_boards=0");
}

// Lines of a list that a tap only chooses pass on the large button that acts on the choice, and
// only while that one is on the screen and large itself.
TEST_F(LayoutAuditTest, ALineThatOnlyChoosesIsHeldToTheLargeButtonThatActsOnIt) {
  Load([](engine::Scene&, engine::GameObject&) {});
  ButtonAt(canvas(), "line1", {0, 300}, {900, 60})->selectsFor = "act";
  // Placed 62 below line1 with both 60 high, which leaves a gap of 2, so no overlap joins the size
  // problems.
  ButtonAt(canvas(), "line2", {0, 238}, {900, 60})->selectsFor = "act";
  engine::Button* act = ButtonAt(canvas(), "act", {0, -300}, {400, 140});
  ButtonAt(canvas(), "orphan", {0, 100}, {900, 60})->selectsFor = "missing";
  EXPECT_THAT(Audit().problems(), ::testing::ElementsAre("Test: small target Canvas/orphan 300x20 (at least 44x44), "
                                                         "and no large 'missing' beside it"));

  act->GetComponent<engine::RectTransform>()->sizeDelta = {400, 60};  // the button is small too
  // At 400x60 the button is only 20 CSS pixels high, so it fails and no longer excuses its lines:
  // act, line1, line2 and orphan make 4.
  EXPECT_EQ(Audit().smallTargets(), 4);
  act->gameObject()->SetActive(false);
  // The hidden button is not judged itself but cannot excuse the lines either, which leaves line1,
  // line2 and orphan.
  EXPECT_EQ(Audit().smallTargets(), 3);
}

TEST_F(LayoutAuditTest, TouchAreasThatShareGroundAreReportedUnlessOneHoldsTheOther) {
  Load([](engine::Scene&, engine::GameObject&) {});
  ButtonAt(canvas(), "left", {-70, 0}, {60, 60})->touchSize = {140, 140};
  ButtonAt(canvas(), "right", {70, 0}, {60, 60})->touchSize = {140, 140};  // the areas meet by 0 pixels...
  // Spans y -200 to -60 while the two above reach down to -70, so it shares a strip 10 high with
  // each of them.
  ButtonAt(canvas(), "below", {0, -130}, {140, 140});                       // ...this one's overlap both
  engine::Button* panel = ButtonAt(canvas(), "Panel", {0, 300}, {800, 300});
  ButtonAt(*panel->gameObject(), "close", {300, 0}, {140, 140});  // on top of the panel that holds it

  const engine::LayoutAudit audit = Audit();
  // Every area here is at least 44 CSS pixels each way, so both counts come from overlaps:
  // smallTargets includes them.
  EXPECT_EQ(audit.smallTargets(), 2);
  EXPECT_THAT(audit.problems(),
              ::testing::ElementsAre("Test: overlapping targets Canvas/left and Canvas/below",
                                     "Test: overlapping targets Canvas/right and Canvas/below"));
}

TEST_F(LayoutAuditTest, TextIsJudgedAtTheSizeItIsDrawnAfterShrinkingToFit) {
  Load([](engine::Scene&, engine::GameObject&) {});
  LabelAt("small", {0, 400}, {600, 60}, 30, "Ten px");
  LabelAt("enough", {0, 300}, {600, 60}, 36, "Twelve px");
  // Size 10 would be 3.3 CSS pixels, but a label without text is not judged.
  LabelAt("empty", {0, 200}, {600, 60}, 10, "");
  engine::TextLabel* shrunk = LabelAt("shrunk", {0, 100}, {300, 120}, 90, "A long caption of thirty chars");
  shrunk->enableAutoSizing = true;
  // Thirty characters at 20 px are exactly the 300 of the box, and 21 px would need 315. Drawn at
  // 20, the text is 20 / 3 = 6.7 CSS pixels, though its fontSize of 90 would pass.
  shrunk->fontSizeMin = 12, shrunk->fontSizeMax = 90;  // fits at 20 px: under 12 CSS px

  engine::LayoutAudit audit = Audit();
  EXPECT_EQ(audit.smallText(), 2);
  ASSERT_EQ(audit.problems().size(), 2u);
  EXPECT_EQ(audit.problems()[0], "Test: small text Canvas/small 10.0 px (at least 12) 'Ten px'");
  EXPECT_THAT(audit.problems()[1], HasSubstr("Canvas/shrunk 6.7 px"));

  // Checked again on a second screen, the same labels count once.
  audit.Check(scene(), "Again");
  EXPECT_EQ(audit.smallText(), 2);
}

TEST_F(LayoutAuditTest, ABoardIsCheckedOnItsOwn) {
  Load([](engine::Scene&, engine::GameObject&) {});
  // Too small at 13x13, but outside the board given as root, so it must not appear in the result.
  ButtonAt(canvas(), "behind", {0, 0}, {40, 40});
  engine::Button* board = ButtonAt(canvas(), "Board", {0, 0}, {900, 700});
  ButtonAt(*board->gameObject(), "ok", {0, -200}, {300, 140});
  ButtonAt(*board->gameObject(), "tiny", {0, 200}, {30, 30});

  const engine::LayoutAudit audit = Audit(board->gameObject());
  ASSERT_EQ(audit.problems().size(), 1u);
  EXPECT_THAT(audit.problems()[0], HasSubstr("Canvas/Board/tiny 10x10"));
}

TEST_F(LayoutAuditTest, APressInTheTouchAreaBesideTheArtReachesTheButton) {
  Load([](engine::Scene&, engine::GameObject&) {});
  engine::Button* icon = ButtonAt(canvas(), "icon", {0, 0}, {60, 60});
  // The art ends at 960 + 30 = 990 and the press is at 1015. A touch area of 132 reaches 960 + 66
  // = 1026 and takes it in.
  const Vector2 beside{960 + 55, 540};  // 25 pixels right of the art
  EXPECT_EQ(engine::Canvas::ButtonAt(scene(), beside, 1920, 1080), nullptr);
  icon->touchSize = {132, 132};
  EXPECT_EQ(engine::Canvas::ButtonAt(scene(), beside, 1920, 1080), icon);
}

TEST_F(LayoutAuditTest, ABoardMustSpanMostOfTheScreensWidthOrHeight) {
  Load([](engine::Scene&, engine::GameObject&) {});
  // A nonzero frame is what makes an image count as a board. The boards can share one centre
  // because images, unlike buttons, are not checked for overlap.
  const auto board = [&](const char* name, Vector2 size) {
    ui_test::Element(canvas(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size)->AddComponent<engine::Image>()->frame = 40;
  };
  board("tall", {700, 700});   // 65% of the height
  board("wide", {1200, 300});  // 63% of the width
  // The 55% limit is 1056 wide or 594 high, and either is enough. This one misses both: 900 / 1920
  // is 47% and 500 / 1080 is 46%.
  board("small", {900, 500});  // 47% x 46%: floating in the middle
  ui_test::Element(canvas(), "picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})
      ->AddComponent<engine::Image>();  // no frame: no board

  const engine::LayoutAudit audit = Audit();
  EXPECT_EQ(audit.smallBoards(), 1);
  EXPECT_THAT(audit.problems(), ::testing::ElementsAre("Test: small board Canvas/small 47% x 46% of the screen (at least "
                                                       "55% of its width or height)"));
  EXPECT_EQ(audit.failures(), 1);
}

}  // namespace
