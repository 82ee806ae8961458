/*
 * Checks how the game chooses its language and looks up its texts, from the plain helpers (locale
 * to language, name to language, key comparison, table merge) up to GameLanguage, which joins
 * them. GameLanguage keeps its choice both in static state and in the preference store, so the
 * fixture clears the two around each of its tests. The device's locale comes from environment
 * variables, which are saved, unset and put back. A test therefore sets the locale or the stored
 * name first and asks for the selected language afterwards.
 */
#include "localisation/GameLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerRecord.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

using L = LanguageId;

platform::PreferenceStore& Store() { return platform::PreferenceStore::Instance(); }

// A fresh run: nothing selected, an empty record, and a device whose locale the test sets.
class GameLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv, because the pointer from getenv need not outlive a
      // change to the environment. An unset variable is kept as nullopt, apart from one set to an
      // empty string.
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    Store().DeleteAll();
    GameLanguage::ResetForTests();
  }
  void TearDown() override {
    // SetUp pushed one entry for each name in the same order, so index i pairs a variable with its
    // old value. One that was absent is unset again rather than left behind with a test's locale.
    for (size_t i = 0; i < std::size(kVariables); ++i)
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    Store().DeleteAll();
    GameLanguage::ResetForTests();
  }
  // Setting LANG is enough only because SetUp has unset LC_ALL and LC_MESSAGES, which take
  // precedence over it under POSIX.
  static void Device(const char* locale) { setenv("LANG", locale, 1); }

 private:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(LanguageId, LocalesMapToTheirLanguage) {
  // For Chinese the region or script decides: CN, SG and Hans are Simplified, TW, HK and Hant
  // Traditional, and a bare "zh" stays the general Chinese. Encodings and modifiers after "." or
  // "@" do not count, and neither does case ("TR_tr"). An empty or unlisted locale is Unknown,
  // while "C" and "POSIX" are English.
  const std::pair<const char*, L> cases[] = {
      {"", L::Unknown},
      {"C", L::English},
      {"POSIX", L::English},
      {"C.UTF-8", L::English},
      {"en_GB.UTF-8", L::English},
      {"fr_FR.UTF-8", L::French},
      {"zh_CN.UTF-8", L::ChineseSimplified},
      {"zh_SG.GB2312", L::ChineseSimplified},
      {"zh_Hans", L::ChineseSimplified},
      {"zh_TW.UTF-8", L::ChineseTraditional},
      {"zh_HK", L::ChineseTraditional},
      {"zh-Hant-HK", L::ChineseTraditional},
      {"zh", L::Chinese},
      {"pt_BR.UTF-8", L::Portuguese},
      {"ru_RU.KOI8-R", L::Russian},
      {"pl_PL.UTF-8", L::Polish},
      {"sr_RS@latin", L::Serbian},
      {"nb_NO.UTF-8", L::NorwegianBokmal},
      {"iw_IL", L::Hebrew},  // a retired code some systems still use
      {"fil_PH", L::Filipino},
      {"TR_tr", L::Turkish},
      {"xx_YY.UTF-8", L::Unknown},
  };
  for (const auto& [locale, expected] : cases) EXPECT_EQ(LanguageFromLocale(locale), expected) << locale;
}

TEST(LanguageId, NamesReadBackIgnoringCase) {
  // Unknown is in the list on purpose: its name reads back as a member, whereas a name of no
  // language gives nullopt below.
  for (L id : {L::Unknown, L::English, L::ChineseSimplified, L::ChineseTraditional, L::Chinese, L::Polish, L::Zulu}) {
    EXPECT_EQ(ParseLanguageId(LanguageName(id)), id);
  }
  EXPECT_EQ(ParseLanguageId("chinesetraditional"), L::ChineseTraditional);
  EXPECT_EQ(ParseLanguageId("JAPANESE"), L::Japanese);
  EXPECT_EQ(ParseLanguageId("Klingon"), std::nullopt);
  EXPECT_EQ(ParseLanguageId(""), std::nullopt);
}

TEST(TextKeys, CompareIgnoringCaseInEveryCasedScript) {
  // These pairs defeat a fixed offset between cases: Ÿ is U+0178 but ÿ is U+00FF, and Ё and ё lie
  // 80 apart where Я and я lie 32. The Greek pair also needs the final ς to equal Σ.
  const std::pair<const char*, const char*> equal[] = {
      {"In Progress", "In progress"}, {"Score: {0}", "SCORE: {0}"}, {"ÉCOLE Ÿ", "école ÿ"},
      {"ЯЗЫК Ёж", "язык ёж"},         {"ΣΊΣΥΦΟΣ", "σίσυφος"},       {"Łódź", "ŁÓDŹ"},
      {"ＡＢＣ", "ａｂｃ"},            {"TITLE", "title"},            {"语言", "语言"},
  };
  for (const auto& [a, b] : equal) EXPECT_TRUE(EqualsIgnoringCase(a, b)) << a << " / " << b;
  // Only case is ignored: punctuation, a longer text with the same start, and Simplified against
  // Traditional characters all still differ. "I" does not match the dotless "ı", so Turkish casing
  // rules are not applied.
  const std::pair<const char*, const char*> different[] = {
      {"GO", "GO!"}, {"Best Score:", "Best Score: {0}"}, {"I", "ı"}, {"语言", "語言"}, {"ab", "a"},
  };
  for (const auto& [a, b] : different) EXPECT_FALSE(EqualsIgnoringCase(a, b)) << a << " / " << b;
}

TEST(TextTable, MergeReplacesEqualKeysSharesRowsAndLogsEachReplacement) {
  // Two rows on each side with one key in common ("LANGUAGE" and "Language") must give three rows,
  // not four.
  TextTable defaults = {{"ENGLISH", {{L::Dutch, "NEDERLANDS"}}}, {"LANGUAGE", {{L::Dutch, "TAAL?"}}}};
  const TextTable generated = {{"Language", {{L::Dutch, "TAAL"}}}, {"PAUSE", {{L::French, "PAUSE"}}}};
  std::vector<std::string> log;
  platform::Log::SetCapture(&log);
  MergeTextTable(defaults, generated);
  // The capture points at a local vector, so it is detached before that vector goes away.
  platform::Log::SetCapture(nullptr);

  // The message quotes the incoming spelling, 'Language', while the table keeps the default's
  // spelling, "LANGUAGE", for the replaced row.
  EXPECT_EQ(log, std::vector<std::string>{"GameLanguage -> localizedTexts -> Replacing Default Value -> 'Language'"});
  ASSERT_EQ(defaults.size(), 3u);
  EXPECT_EQ(defaults.At(0).key, "ENGLISH");
  EXPECT_EQ(defaults.At(1).key, "LANGUAGE");  // replaced in place
  EXPECT_EQ(defaults.At(2).key, "PAUSE");
  EXPECT_EQ(defaults.Find("language")->at(L::Dutch), "TAAL");
  EXPECT_EQ(defaults.Find("Pause"), generated.Find("PAUSE"));  // the same row, not a copy
}

TEST_F(GameLanguageTest, FirstRunTakesTheDevicesLanguageMappedAndStoresIt) {
  // A device language without translations becomes English: "pl_PL" is recognised as Polish, yet
  // "English" is selected and stored. A bare "zh" settles on Simplified.
  const std::pair<const char*, const char*> cases[] = {
      {"zh", "ChineseSimplified"},        {"zh_TW.UTF-8", "ChineseTraditional"}, {"pt_BR.UTF-8", "Portuguese"},
      {"ru_RU.UTF-8", "Russian"},         {"pl_PL.UTF-8", "English"},            {"lv_LV", "English"},
      {"el_GR.UTF-8", "English"},         {"hi_IN", "English"},                  {"xx", "English"},
  };
  for (const auto& [locale, stored] : cases) {
    // Each case has to be a first run again. A name stored by the case before would win over the
    // new locale.
    Store().DeleteAll();
    GameLanguage::ResetForTests();
    Device(locale);
    EXPECT_EQ(LanguageName(GameLanguage::SelectedLanguage()), stored) << locale;
    EXPECT_EQ(Store().GetString(keys::LocalizerDefLang), stored) << locale;
  }
}

TEST_F(GameLanguageTest, AStoredChoiceWinsAndIsReadIgnoringCase) {
  Device("es_ES.UTF-8");
  Store().SetString(keys::LocalizerDefLang, "ChineseTraditional");
  EXPECT_EQ(GameLanguage::SelectedLanguage(), L::ChineseTraditional);

  // The reset drops the choice made above, so that the next call has to read the store again.
  GameLanguage::ResetForTests();
  Store().SetString(keys::LocalizerDefLang, "japanese");
  EXPECT_EQ(GameLanguage::SelectedLanguage(), L::Japanese);
  EXPECT_EQ(Store().GetString(keys::LocalizerDefLang), "japanese");  // left as stored until next set
}

TEST_F(GameLanguageTest, AStoredNameOfNoLanguageCountsAsAbsent) {
  // "Klingon" does not parse, so the locale decides as on a first run, and its result overwrites
  // the bad name.
  Device("fr_FR.UTF-8");
  Store().SetString(keys::LocalizerDefLang, "Klingon");
  EXPECT_EQ(GameLanguage::SelectedLanguage(), L::French);
  EXPECT_EQ(Store().GetString(keys::LocalizerDefLang), "French");
}

TEST_F(GameLanguageTest, EnglishLooksNothingUpAndBuildsNoTable) {
  Device("en_US.UTF-8");
  EXPECT_EQ(GameLanguage::LocalizedText("Best Score: {0}"), "Best Score: {0}");
  EXPECT_EQ(GameLanguage::LocalizedText("LANGUAGE"), "LANGUAGE");
  // The table is built on demand, and English needs none because the keys are the English texts.
  // The check comes after the two lookups to show that neither of them built it.
  EXPECT_FALSE(GameLanguage::localizedTextsBuilt());
}

TEST_F(GameLanguageTest, LookupsTranslateIgnoringCaseAndFallBackToEnglish) {
  GameLanguage::SetSelectedLanguage(L::Dutch);
  EXPECT_EQ(GameLanguage::LocalizedText("LANGUAGE"), "TAAL");
  // This row is one of GameLanguage's defaults, keyed "ENGLISH". The next text has no row at all
  // and comes back as it was given.
  EXPECT_EQ(GameLanguage::LocalizedText("English"), "NEDERLANDS");
  EXPECT_EQ(GameLanguage::LocalizedText("Roll & Jump"), "Roll & Jump");
  EXPECT_TRUE(GameLanguage::localizedTextsBuilt());

  GameLanguage::SetSelectedLanguage(L::Polish);  // any member may be set; it has no translations
  EXPECT_EQ(Store().GetString(keys::LocalizerDefLang), "Polish");
  EXPECT_EQ(GameLanguage::LocalizedText("LANGUAGE"), "LANGUAGE");
  // The font starts as "x" to show that a failed lookup empties the output instead of leaving it
  // alone.
  std::string font = "x";
  EXPECT_FALSE(GameLanguage::TryGetFont("NotoSans-Bold SDF", font));
  EXPECT_EQ(font, "");
}

TEST_F(GameLanguageTest, OnlyTheBaseFontSwitchesAndOnlyForCjkAndRussian) {
  // An empty name means that the language keeps the base font, and TryGetFont must then return
  // false.
  const std::pair<L, const char*> cases[] = {
      {L::ChineseSimplified, "NotoSansCJKsc-Bold SDF"}, {L::ChineseTraditional, "NotoSansCJKtc-RegularSDF"},
      {L::Japanese, "NotoSansCJKjp-RegularSDF"},        {L::Korean, "NotoSansCJKkr-RegularSDF"},
      {L::Russian, "NotoSans-RegularRussianSDF"},       {L::German, ""},
      {L::English, ""},
  };
  for (const auto& [language, expected] : cases) {
    GameLanguage::SetSelectedLanguage(language);
    std::string font;
    for (const char* name : {"NotoSans-Bold SDF", "notosans-bold sdf", "NOTOSANS-BOLD SDF"}) {
      EXPECT_EQ(GameLanguage::TryGetFont(name, font), *expected != '\0') << LanguageName(language) << " " << name;
      EXPECT_EQ(font, expected);
    }
    // The font given for Simplified Chinese is not itself a base font, so a replacement is never
    // replaced in turn.
    EXPECT_FALSE(GameLanguage::TryGetFont("NotoSansCJKsc-Bold SDF", font));
  }
}

TEST_F(GameLanguageTest, FormatPutsTheNumberInPlaceOfThePlaceholder) {
  EXPECT_EQ(GameLanguage::Format("Score: {0}", 600), "Score: 600");
  // The largest 32-bit int must come out in full, without grouping. A text without a placeholder
  // drops the number.
  EXPECT_EQ(GameLanguage::Format("{0}", 2147483647), "2147483647");
  EXPECT_EQ(GameLanguage::Format("No number", 5), "No number");
}

}  // namespace
