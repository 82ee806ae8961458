#include "localisation/TextCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CannedScores.h"
#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/sdl/FontFaces.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "localisation/generated/GeneratedLanguageDictionary.h"
#include "platform/LocalLeaderboard.h"
#include "platform/PreferenceStore.h"

namespace {

using ::testing::HasSubstr;
using L = LanguageId;

class TextCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::Fonts::Default()->available()) GTEST_SKIP() << "no font installed";
    platform::PreferenceStore::Instance().DeleteAll();
    GameLanguage::ResetForTests();
  }
  void TearDown() override {
    engine::SceneManager::Unload();
    platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
    platform::PreferenceStore::Instance().DeleteAll();
    GameLanguage::ResetForTests();
  }
  static const TextCheckReport& Of(const std::vector<TextCheckReport>& reports, L language) {
    for (const auto& r : reports)
      if (r.language == language) return r;
    static const TextCheckReport none;
    ADD_FAILURE() << "no report for " << LanguageName(language);
    return none;
  }
  engine::FontFaces faces;
};

// Every text of the game, in every language, can be drawn and fits where it is shown: with a
// score service, as runner check-texts looks, so the leaderboard has its tabs and every view.
TEST_F(TextCheckTest, EveryLanguageOfTheGameHasItsGlyphsAndRoom) {
  content::RegisterContent({});
  content::UseCannedOnlineScores(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  std::vector<std::string> scenes = content::SceneNames();
  scenes.insert(scenes.end(), content::ScreenSceneNames().begin(), content::ScreenSceneNames().end());
  const std::vector<TextCheckReport> reports = TextCheck::Run(faces, scenes);
  ASSERT_EQ(reports.size(), 12u);
  for (const TextCheckReport& report : reports) {
    EXPECT_GT(report.texts, 78) << report.Line();
    EXPECT_EQ(report.missingGlyphs, 0) << report.Line() << "\n" << ::testing::PrintToString(report.problems);
    EXPECT_EQ(report.overflow, 0) << report.Line() << "\n" << ::testing::PrintToString(report.problems);
  }
  EXPECT_THAT(Of(reports, L::Japanese).Line(), ::testing::MatchesRegex("language=Japanese texts=[0-9]+ missing_glyphs=0 overflow=0"));
}

// A label that shows a text must take its language's font: each has a Localizer (numbers too,
// marked as such).
TEST_F(TextCheckTest, EveryLabelOfEverySceneLocalisesItself) {
  content::RegisterContent({});
  for (const std::string& name : content::SceneNames()) {
    ASSERT_TRUE(engine::SceneManager::LoadNow(name));
    for (engine::Component* c : engine::SceneManager::ActiveScene()->ComponentsOfType<engine::TextLabel>())
      EXPECT_NE(c->gameObject()->GetComponent<Localizer>(), nullptr)
          << name << ": label '" << c->gameObject()->name() << "' has no Localizer (see Localizer::AddTo)";
  }
}

// A label's designed text is a key of the text table, so it shows in every language; only the
// game's name stays as it is.
TEST_F(TextCheckTest, EveryDesignedTextOfEverySceneHasARow) {
  content::RegisterContent({});
  for (const std::string& name : content::SceneNames()) {
    ASSERT_TRUE(engine::SceneManager::LoadNow(name));
    for (engine::Component* c : engine::SceneManager::ActiveScene()->ComponentsOfType<Localizer>()) {
      const auto& localizer = *static_cast<Localizer*>(c);
      if (localizer.IsNumeric || localizer.originalText.empty() || localizer.originalText == "Roll & Jump") continue;
      EXPECT_NE(GeneratedLanguageDictionary::GeneratedLcalizedTexts.Find(localizer.originalText), nullptr)
          << name << ": label '" << c->gameObject()->name() << "' shows \"" << localizer.originalText
          << "\", which has no row in the translators' sheet";
    }
  }
}

// The faces behind the languages' fonts are of the right region.
TEST_F(TextCheckTest, EachCjkLanguageDrawsInAFaceOfItsOwnRegion) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fonts/NotoSansCJKjp-RegularSDF", "JP"}, {"Fonts/NotoSansCJKkr-RegularSDF", "KR"},
      {"Fonts/NotoSansCJKsc-Bold SDF", "SC"},   {"Fonts/NotoSansCJKtc-RegularSDF", "TC"}};
  for (const auto& [font, region] : cases) EXPECT_THAT(faces.FamilyName(engine::Fonts::Load(font)), HasSubstr(region));
}

// A scene of its own: what the check finds wrong, it reports.
TEST_F(TextCheckTest, ReportsAWrongFaceAndATextThatSpillsOut) {
  engine::SceneManager::Register("TextCheckFixture", [](engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto label = [&](const char* name, const char* text, const char* font, engine::Vector2 size,
                     engine::GameObject* parent = nullptr, engine::Vector2 at = {0, 0}) {
      engine::GameObject* o = (parent ? parent : canvas)->CreateChild(name);
      auto* rt = o->AddComponent<engine::RectTransform>();
      rt->sizeDelta = size;
      rt->anchoredPosition = at;
      auto* l = o->AddComponent<engine::TextLabel>();
      l->font = engine::Fonts::Load(font);
      l->fontSize = 40;
      l->SetText(text);
      return l;
    };
    // A framed panel, drawn under the labels below: a text that fits its box but runs onto the
    // frame, and one that a picture drawn after it covers.
    engine::GameObject* panel = canvas->CreateChild("Panel");
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {900, 700};
    auto* art = panel->AddComponent<engine::Image>();
    art->sprite = "panel";
    art->preserveAspect = false;
    art->frame = 44;
    label("OnFrame", "PAUSE", "Fonts/NotoSans-Bold SDF", {600, 100}, panel, {0, 330});
    label("Covered", "PAUSE", "Fonts/NotoSans-Bold SDF", {600, 100}, panel, {0, -100});
    engine::GameObject* cover = panel->CreateChild("Cover");
    cover->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
    cover->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -100};
    cover->AddComponent<engine::Image>()->sprite = "coin";

    // Designed in the Simplified Chinese face: it keeps that face in Japanese too.
    Localizer::AddTo(*label("Chinese", "PAUSE", "Fonts/NotoSansCJKsc-Bold SDF", {600, 100}));
    // No Localizer, so no shrinking: far too small a box.
    label("Cramped", "Watch AD to get FREE coin", "Fonts/NotoSans-Bold SDF", {120, 40});
    // Shrinks and wraps: fits.
    Localizer::AddTo(*label("Roomy", "Watch AD to get FREE coin", "Fonts/NotoSans-Bold SDF", {300, 120}));
  });
  const std::vector<TextCheckReport> reports = TextCheck::Run(faces, {"TextCheckFixture"});

  const TextCheckReport& japanese = Of(reports, L::Japanese);
  EXPECT_EQ(japanese.missingGlyphs, 3) << "ポ, ー and ズ drawn in a Chinese face";
  EXPECT_THAT(japanese.problems, ::testing::Contains(HasSubstr("not of region JP")));
  EXPECT_EQ(Of(reports, L::ChineseSimplified).missingGlyphs, 0);
  for (const TextCheckReport& report : reports)
    EXPECT_EQ(report.overflow, 6) << report.Line() << ": the cramped, framed and covered labels, on both screens\n"
                                  << ::testing::PrintToString(report.problems);
  const std::vector<std::string>& english = Of(reports, L::English).problems;
  EXPECT_THAT(english, ::testing::Contains(HasSubstr("TextCheckFixture:Canvas/Cramped 'Watch AD to get FREE coin' on 1920x1080: out of its box")));
  EXPECT_THAT(english, ::testing::Contains(HasSubstr("Canvas/Panel/OnFrame 'PAUSE' on 1080x2400: on the frame of Canvas/Panel")));
  EXPECT_THAT(english, ::testing::Contains(HasSubstr("Canvas/Panel/Covered 'PAUSE' on 1920x1080: under Canvas/Panel/Cover")));
}

// Lines break at spaces and at the table's break marks, never inside a Japanese word, and never
// leave one character alone on a line.
TEST_F(TextCheckTest, WrapBreaksAtSpacesAndBreakMarksOnly) {
  engine::TextLabel label;
  label.font = engine::Fonts::Load("Fonts/NotoSansCJKjp-RegularSDF");
  constexpr char m = engine::kBreakMark;
  struct Case {
    std::string text;
    int width;
    const char* lines;
  };
  const Case cases[] = {
      {"Emplacements cadeaux pleins", 260, "Emplacements\ncadeaux\npleins"},
      {std::string("ロックを") + m + "解除するには" + m + "タップ", 260, "ロックを\n解除するには\nタップ"},
      {std::string("プレイして") + m + "無料" + m + "ギフトを" + m + "ゲット", 300, "プレイして無料\nギフトをゲット"},
      {"クラシックギフト", 200, "クラシックギフト"},  // a katakana word keeps whole, too wide or not
      {"ロックを解除するにはタップ", 200, "ロックを解除するにはタップ"},  // no marks: no breaks
      {"잠금을 해제하려면 탭", 300, "잠금을\n해제하려면 탭"},  // "탭" is not left alone
      {std::string("金") + m + "币", 50, "金币"},                // nor is either half of a word
      {"IN\nCARICAMENTO", 260, "IN\nCARICAMENTO"},  // a word wider than the box keeps its own line
  };
  for (const Case& c : cases) EXPECT_EQ(engine::WrapText(faces, label, 40, c.text, c.width), c.lines) << c.text;
  EXPECT_EQ(engine::WithoutBreakMarks(std::string("無料") + m + "ギフト"), "無料ギフト") << "a mark is never drawn";
}

}  // namespace
