// Every screen a player can reach, on a phone and a desktop window held either way up: buttons a finger
// can press and text that reads; and the boards that hold things keep them inside their frames.
#include "content/LayoutCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LeaderboardScreen.h"
#include "content/Widgets.h"
#include "engine/Screen.h"
#include "engine/sdl/FontFaces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "meta/HomeScenario.h"
#include "meta/MenuOverlays.h"
#include "platform/PurchaseService.h"

namespace {

using engine::GameObject;
using engine::UiRect;

// Measures the laid-out screens in pixels and checks that buttons, cards and labels stay within
// their boards at several window sizes. One test hands the work to the content's own layout audit;
// the others open a page, run a frame so that the layout settles, then compare rectangles from
// RectOf with the panel or with the area InsideFrame leaves. The screen size and the purchase
// service are shared by the whole process, so they are put back after use.
class LayoutCheckTest : public HomeScenario {
 protected:
  void SetUp() override {
    HomeScenario::SetUp();
    // Text cannot be measured without a font. The skip comes after the base SetUp because TearDown
    // still runs for a skipped test.
    if (!engine::Fonts::Default()->available()) GTEST_SKIP() << "no font installed";
  }
  void TearDown() override {
    // Done here rather than in the shop test, so that its store is also dropped when an ASSERT
    // ends that test early.
    platform::PurchaseService::Use(nullptr);
    HomeScenario::TearDown();
  }
  static UiRect RectOf(const GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect(engine::Screen::width(), engine::Screen::height());
  }
  // The part of a board's panel inside its frame, on this screen.
  static UiRect InsideFrame(const GameObject* panel) {
    const UiRect r = RectOf(panel);
    // The frame's thickness is in the panel's own layout units, so it is scaled by drawn width
    // over layout width. A panel 800 units wide drawn 400 pixels wide turns a frame of 20 units
    // into 10 pixels. The layout width must not be zero.
    const float frame = content::widgets::kPanelFrame * r.w / panel->GetComponent<engine::RectTransform>()->sizeDelta.x;
    return {r.x + frame, r.y + frame, r.w - 2 * frame, r.h - 2 * frame};
  }
  // Every label under `o`, shown or waiting to be (a message).
  static void Labels(const GameObject* o, std::vector<const GameObject*>& out) {
    // Walks depth first and appends without clearing `out`. `o` itself is not tested, and hidden
    // children are taken too because activeSelf is not asked.
    for (size_t i = 0; i < o->childCount(); ++i) {
      const GameObject* child = o->GetChild(i);
      if (child->GetComponent<engine::TextLabel>()) out.push_back(child);
      Labels(child, out);
    }
  }
};

TEST_F(LayoutCheckTest, EveryScreenHasFingerSizedButtonsAndReadableTextOnAPhoneAndAWindow) {
  engine::FontFaces faces;
  const std::vector<engine::LayoutAudit> audits = content::CheckLayout(faces);
  // An empty result would otherwise pass, as the loop below would have nothing to check.
  ASSERT_EQ(audits.size(), std::size(content::kLayoutShapes));
  for (const engine::LayoutAudit& audit : audits) {
    std::string problems;
    for (const std::string& p : audit.problems()) problems += "\n  " + p;
    EXPECT_EQ(audit.failures(), 0) << audit.Line() << problems;
  }
}

TEST_F(LayoutCheckTest, TheGiftPageKeepsEveryCardInsideItsPanel) {
  for (const auto& [w, h] : {std::pair{1280, 720}, {2532, 1170}, {1024, 768}, {720, 1280}, {1170, 2532}}) {
    // Set before the load, so the page is built at this size.
    engine::Screen::SetSize(w, h);
    ASSERT_TRUE(engine::SceneManager::LoadNow("SceneGift"));
    Frames(1);
    const GameObject* panel = Find("GiftBoard")->FindChild("Panel");
    const UiRect inside = InsideFrame(panel);
    const GameObject* row = panel->FindChild("Cards");
    int cards = 0;
    for (size_t i = 0; i < row->childCount(); ++i) {
      const GameObject* card = row->GetChild(i);
      // rfind from position 0 matches only at the start of the name, so other children of the row
      // are passed over.
      if (card->name().rfind("GiftKind", 0) != 0) continue;
      ++cards;
      EXPECT_TRUE(inside.Holds(RectOf(card))) << card->name() << " pokes out of the panel on " << w << "x" << h;
    }
    // Keeps the check above from passing unnoticed when no card matches the name.
    EXPECT_EQ(cards, 5);
  }
  engine::Screen::SetSize(1280, 720);
}

TEST_F(LayoutCheckTest, TheShopTellsItsResultsClearOfTheCardsAndInsideTheFrame) {
  platform::PurchaseService::Use(std::make_unique<platform::TestStore>());  // the pack rows shown
  Returning(3);
  LoadHome();
  Frames(1);
  Press("shopButton");
  Frames(1);
  const GameObject* panel = Find("ShopOverlay")->FindChild("Panel");
  // Each card's own labels, and each result message.
  std::vector<const GameObject*> cardLabels, messages;
  std::vector<const GameObject*> all;
  Labels(panel, all);
  for (const GameObject* label : all) {
    const GameObject* parent = label->parent();
    // Messages are sorted out first, so one lying on a card is never compared with itself as a
    // card label. Labels that are neither, such as those directly on the panel, are dropped.
    if (label->name().ends_with("Message")) {
      messages.push_back(label);
    } else if (parent->GetComponent<engine::Button>() && parent != panel) {
      cardLabels.push_back(label);
    }
  }
  ASSERT_EQ(messages.size(), 10u);  // three rows of three offers, and the advert's
  ASSERT_GE(cardLabels.size(), 9u);
  // Beside the rows on a wide screen; under each card on an upright one.
  for (const auto& [w, h] : {std::pair{1280, 720}, {720, 1280}, {1170, 2532}, {1280, 720}}) {
    // The shop stays open while the window changes, so the labels gathered once must survive a
    // resize. Ending on the first size again also tests the way back from upright.
    engine::Screen::SetSize(w, h);
    Frames(1);
    const UiRect inside = InsideFrame(panel);
    for (const GameObject* message : messages) {
      const UiRect m = RectOf(message);
      EXPECT_TRUE(inside.Holds(m)) << message->name() << " lies on the shop's frame on " << w << "x" << h;
      // Hidden messages are compared as well, since their place must be free before they show.
      for (const GameObject* label : cardLabels)
        EXPECT_FALSE(m.Overlaps(RectOf(label)))
            << message->name() << " is drawn over " << label->parent()->name() << "/" << label->name() << " on " << w
            << "x" << h;
    }
  }
}

TEST_F(LayoutCheckTest, TheLeaderboardCentresItsEmptyLineAndKeepsItsCloseButtonInItsCorner) {
  Returning(3);
  LoadHome();
  Frames(1);
  content::OpenLeaderboardScreen(scene());
  Frames(1);
  const GameObject* panel = Find("leaderboard")->FindChild("Dim")->FindChild("Panel");
  const UiRect frame = RectOf(panel);
  const GameObject* rows = panel->FindChild("Rows");  // the lines of the level shown
  ASSERT_NE(rows, nullptr);
  // No score is reported here, so the first row is the line shown for an empty list.
  const GameObject* empty = rows->FindChild("Row");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetComponent<engine::TextLabel>()->align, engine::TextAlign::Center);
  const UiRect row = RectOf(empty);
  // Centred text is not enough if its box is off to one side, so the middles are compared: a row
  // at 390, 500 wide, and a frame at 340, 600 wide, both give 640.
  EXPECT_NEAR(row.x + row.w / 2, frame.x + frame.w / 2, 1.0f);
  // The button is held to the whole panel, border included, while the lines below must also keep
  // off the border.
  EXPECT_TRUE(frame.Holds(RectOf(panel->FindChild("closeOverlay")))) << "the close button is outside the board";
  for (const GameObject* line : std::initializer_list<const GameObject*>{panel->FindChild("Title"), panel->FindChild("Level"), empty, rows->FindChild("Best")})
    EXPECT_TRUE(InsideFrame(panel).Holds(RectOf(line))) << line->name() << " lies on the frame";
}

}  // namespace
