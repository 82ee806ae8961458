/*
 * Checks what a Localizer does to the text component beside it: it changes the base font for the
 * language's own, applies a forced size if one is set, and replaces the English text by its
 * translation. The tests follow one order: select a language, create a designed label, set the
 * Localizer's fields, load, then read the component back. The fields must be set before the load,
 * which is the step that applies them. Language and store are static state, cleared around each
 * test.
 */
#include "localisation/Localizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"

namespace {

using L = LanguageId;

// Tests pass the short name, as GameLanguage's font lookup does, but a loaded font's own name
// keeps the "Fonts/" prefix that the expectations spell out.
const engine::FontAsset* Font(const char* name) { return engine::Fonts::Load(std::string("Fonts/") + name); }

class LocalizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PreferenceStore::Instance().DeleteAll();
    GameLanguage::ResetForTests();
  }
  void TearDown() override { SetUp(); }

  // A text label as a scene designs it, with a Localizer beside it.
  Localizer& Label(const std::string& text, const char* font = "NotoSans-Bold SDF") {
    // Each call makes a new object and points label at it, so after a second call label no longer
    // belongs to the Localizer returned by the first.
    engine::GameObject* o = scene.CreateObject("Label");
    label = o->AddComponent<engine::TextLabel>();
    label->font = Font(font);
    // Size 36 with auto-sizing on is the designed state that later tests expect to find untouched.
    label->fontSize = 36;
    label->enableAutoSizing = true;
    label->SetText(text);
    return *o->AddComponent<Localizer>();
  }
  static void Select(L language) { GameLanguage::SetSelectedLanguage(language); }

  engine::Scene scene{"LocalizerTest"};
  engine::TextLabel* label = nullptr;
};

TEST_F(LocalizerTest, SwitchesToTheLanguagesFontThenTranslates) {
  struct Case {
    L language;
    const char* designedFont;
    const char* font;  // afterwards
    const char* text;
  };
  // The font depends on both the language and the designed font. In Japanese the base font becomes
  // the Japanese one, while a label designed in the Simplified Chinese font keeps it and is still
  // translated.
  const Case cases[] = {
      {L::Japanese, "NotoSans-Bold SDF", "Fonts/NotoSansCJKjp-RegularSDF", "ポーズ"},
      {L::Japanese, "NotoSansCJKsc-Bold SDF", "Fonts/NotoSansCJKsc-Bold SDF", "ポーズ"},  // not the base font: kept
      {L::ChineseTraditional, "NotoSans-Bold SDF", "Fonts/NotoSansCJKtc-RegularSDF", "暫停"},
      {L::Korean, "NotoSans-Bold SDF", "Fonts/NotoSansCJKkr-RegularSDF", "일시 정지"},
      {L::Russian, "NotoSans-Bold SDF", "Fonts/NotoSans-RegularRussianSDF", "ПАУЗА"},
      {L::Spanish, "NotoSans-Bold SDF", "Fonts/NotoSans-Bold SDF", "PAUSA"},
      {L::English, "NotoSans-Bold SDF", "Fonts/NotoSans-Bold SDF", "PAUSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LanguageName(c.language)) + " " + c.designedFont);
    Select(c.language);
    Localizer& localizer = Label("PAUSE", c.designedFont);
    localizer.LoadLocalizedText();
    EXPECT_EQ(label->font->name, c.font);
    EXPECT_EQ(engine::WithoutBreakMarks(label->text()), c.text);
    // The English key is kept beside the translated label, so that a later load can look it up
    // again.
    EXPECT_EQ(localizer.originalText, "PAUSE");
    EXPECT_TRUE(label->enableAutoSizing) << "no size forced";
  }
}

TEST_F(LocalizerTest, NumericLabelsAndUntranslatedTextsStayAsDesigned) {
  Select(L::Japanese);
  Localizer& numeric = Label("1234");
  numeric.IsNumeric = true;
  // A forced size is set to show that a numeric label ignores that too: the size stays 36, and not
  // even the original text is recorded.
  numeric.JapaneseFontSize = 40;
  numeric.LoadLocalizedText();
  EXPECT_EQ(label->font->name, "Fonts/NotoSans-Bold SDF");
  EXPECT_EQ(label->fontSize, 36);
  EXPECT_EQ(label->text(), "1234");
  EXPECT_TRUE(numeric.originalText.empty());

  Localizer& name = Label("Roll & Jump");
  name.LoadLocalizedText();
  EXPECT_EQ(label->text(), "Roll & Jump") << "no row: English, still in the Japanese face";
  EXPECT_EQ(label->font->name, "Fonts/NotoSansCJKjp-RegularSDF");
}

TEST_F(LocalizerTest, ForcedSizesTurnAutoSizingOff) {
  struct Case {
    L language;
    int english, french, japanese;
    bool autoSizing;
    float size;
  };
  // Only the selected language's field counts, and only a positive size forces anything. With
  // English at 30 the label gets size 30 and loses auto-sizing; with English at 0 it stays at 36,
  // whatever French and Japanese say.
  const Case cases[] = {
      {L::Japanese, -1, -1, 40, false, 40},
      {L::French, -1, -1, 40, true, 36},  // FrenchFontSize -1: designed size and sizing stay
      {L::English, 0, 50, 40, true, 36},  // EnglishFontSize 0: none
      {L::English, 30, 50, 40, false, 30},
  };
  for (const Case& c : cases) {
    Select(c.language);
    Localizer& localizer = Label("PAUSE");
    localizer.EnglishFontSize = c.english;
    localizer.FrenchFontSize = c.french;
    localizer.JapaneseFontSize = c.japanese;
    localizer.LoadLocalizedText();
    EXPECT_EQ(label->enableAutoSizing, c.autoSizing) << LanguageName(c.language);
    EXPECT_EQ(label->fontSize, c.size) << LanguageName(c.language);
  }
  Select(L::Polish);
  // No load is needed here: the size is worked out from the selected language alone.
  EXPECT_EQ(Label("PAUSE").GetForcedFontSize(), -1) << "a language without translations forces nothing";
}

TEST_F(LocalizerTest, ASecondLoadTranslatesFromTheEnglishKey) {
  Select(L::French);
  Localizer& localizer = Label("Tap to Unlock");
  localizer.LoadLocalizedText();
  EXPECT_EQ(label->text(), "Touche pour déverrouiller");
  Select(L::German);
  // The label now shows French, which is no key of the table. The German text can only be found
  // through the English kept by the first load.
  localizer.LoadLocalizedText();
  EXPECT_EQ(label->text(), "Zum Entsperren tippen");
  Select(L::Italian);
  Localizer& loading = Label("Loading");
  loading.LoadLocalizedText();
  // The line break inside the translation reaches the label as it is.
  EXPECT_EQ(label->text(), "IN\nCARICAMENTO");
}

TEST_F(LocalizerTest, KeepsTheDesignedLookOrTakesThePreparedStyle) {
  Select(L::Korean);
  Localizer& designed = Label("OPEN");
  label->color = {1, 0.8f, 0.2f, 1};
  label->outlineColor = {0.3f, 0, 0, 1};
  // Both labels in this test set this flag. What differs is the prepared style: without one, the
  // designed colours must survive the change of font.
  designed.CopyRichTextMaterialProperties = true;
  designed.LoadLocalizedText();
  EXPECT_EQ(label->font->name, "Fonts/NotoSansCJKkr-RegularSDF");
  EXPECT_EQ(label->color.g, 0.8f);
  EXPECT_EQ(label->outlineColor.r, 0.3f);
  EXPECT_TRUE(label->outline);

  TextMaterialStyle style;
  style.faceColor = {0, 1, 0, 1};
  style.outline = false;
  Localizer& prepared = Label("OPEN");
  prepared.CopyRichTextMaterialProperties = true;
  // The Localizer is given a pointer, not a copy, so the style must live at least until the load
  // is done. The load also writes to it, as the last check shows.
  prepared.AsianMaterialStyle = &style;
  prepared.LoadLocalizedText();
  EXPECT_EQ(label->color.r, 0);
  EXPECT_FALSE(label->outline);
  EXPECT_EQ(style.mainTexture, "Fonts/NotoSansCJKkr-RegularSDF") << "the shared style gets the new atlas";
}

TEST_F(LocalizerTest, PlainTextMeshesSwitchFontAndSizeToo) {
  Select(L::ChineseSimplified);
  engine::GameObject* o = scene.CreateObject("Mesh");
  auto* mesh = o->AddComponent<engine::TextMesh>();
  mesh->text = "Gold Coin";
  auto* localizer = o->AddComponent<Localizer>();
  // Chinese has two size fields, and this one is for Simplified, the language selected above.
  localizer->ChineseSimplFontSize = 3;
  localizer->LoadLocalizedText();
  EXPECT_EQ(mesh->font->name, "Fonts/NotoSansCJKsc-Bold SDF");
  EXPECT_EQ(mesh->fontSize, 3);
  // Compared raw, unlike the labels above, so the break mark U+001F between the two characters has
  // to be there.
  EXPECT_EQ(mesh->text, "金\x1F币") << "with the place its line may break";

  // An object with neither kind of text must get through a load without a crash, which is all that
  // is checked here.
  engine::GameObject* empty = scene.CreateObject("Nothing");
  empty->AddComponent<Localizer>()->LoadLocalizedText();  // no text: left alone
}

}  // namespace
