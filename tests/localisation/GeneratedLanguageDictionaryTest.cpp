/*
 * Checks the generated translation table twice: as raw rows (order, completeness, placeholders),
 * and as the texts a player gets once GameLanguage has merged it over its own default rows. Raw
 * rows are read by index, while shown texts go through a helper that selects a language and then
 * looks the English up. The selection and the merged table are static state, so each test begins
 * with a reset, and the test that counts merge messages depends on it.
 */
#include "localisation/generated/GeneratedLanguageDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/ui/LabelFit.h"
#include "localisation/GameLanguage.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

using L = LanguageId;
using GeneratedLanguageDictionary::GeneratedLcalizedTexts;

// The languages that each row must hold. English is left out because it is the key itself. A
// language added here also changes the row size of 11 expected below.
constexpr L kTranslated[] = {L::Spanish, L::ChineseSimplified, L::ChineseTraditional, L::French,
                             L::Japanese, L::German,           L::Dutch,              L::Portuguese,
                             L::Italian, L::Korean,            L::Russian};

class GeneratedTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PreferenceStore::Instance().DeleteAll();
    GameLanguage::ResetForTests();
  }
  // Clearing again afterwards keeps a language selected here from reaching tests of other fixtures
  // in the same process.
  void TearDown() override { SetUp(); }
  static std::string In(L language, const char* english) {
    // Selecting a language also writes its name to the preference store, which is why the fixture
    // empties the store as well.
    GameLanguage::SetSelectedLanguage(language);
    return std::string(GameLanguage::LocalizedText(english));
  }
};

// The released game's terms open the table, in their order; the rows for our own screens follow.
constexpr const char* kReleasedTerms[] = {
    "START", "READY", "GO!", "MENU", "CONTINUE", "SETTINGS", "PAUSE", "PAUSED", "RESUME", "RETRY", "GAME OVER",
    "Level", "FROM LEVEL {0}", "SCORE: {0}", "GO", "Warning", "CONTINUE?", "CHECKPOINTS", "GET IT", "BACK", "SHARE",
    "Loading", "COMPLETED", "RATE US", "Moves", "LEVEL CLEARED!", "NEXT", "REPLAY", "HINTS", "CONGRATULATION",
    "LOCKED", "TRY AGAIN", "YOU WIN!", "Mission: Protect the Spaceships", "Attempt remaining", "LANGUAGE", "VESKARIN",
    "Shooting", "Orbit", "Lives remaining", "Get more lives", "Mission Completed", "Coming soon", "Murvo Zeppit",
    "LEVEL 1", "LEVEL 2", "LEVEL 3", "LEVEL 4", "LEVEL 5", "LEVEL 6", "LEVEL 7", "LEVEL 8", "LEVEL 9", "LEVEL 10",
    "Mission: Destroy Alien Creatures", "Mission: Eliminate Alien Creatures", "Planet {0}", "Get", "Best Score:",
    "Play to Earn FREE Gift", "Murvo Quenzel", "Best Score: {0}", "PROGRESS", "Tap to Unlock", "Unlock",
    "Standard Gift", "Classic Gift", "Super Gift", "Fortune Gift", "Epic Gift", "Not enough coin",
    "Watch AD to get FREE coin", "OPEN", "In progress", "Your Reward", "Use COIN to get more LIFE to PLAY", "Gold Coin",
    "Gift slot full"};

TEST_F(GeneratedTableTest, HoldsEveryTermInEveryLanguageInTheSheetsOrder) {
  // The table may be longer than the list but not shorter. The assertion stops the test before At
  // could be asked for a row past the end.
  ASSERT_GE(GeneratedLcalizedTexts.size(), std::size(kReleasedTerms));
  for (size_t i = 0; i < std::size(kReleasedTerms); ++i)
    EXPECT_EQ(GeneratedLcalizedTexts.At(i).key, kReleasedTerms[i]) << "row " << i;
  for (size_t i = 0; i < GeneratedLcalizedTexts.size(); ++i) {
    const TextTable::Entry entry = GeneratedLcalizedTexts.At(i);
    // Eleven entries, no English, and each translated language found below: together these prove
    // that a row holds exactly the expected languages.
    EXPECT_EQ(entry.row->size(), 11u) << entry.key;
    EXPECT_FALSE(entry.row->contains(L::English)) << entry.key;
    for (L language : kTranslated) {
      const auto it = entry.row->find(language);
      // This has to be an assertion that stops the test, since the next line reads through the
      // iterator.
      ASSERT_NE(it, entry.row->end()) << entry.key;
      EXPECT_FALSE(it->second.empty()) << entry.key << " " << LanguageName(language);
      // A translation has "{0}" exactly when its key does. "SCORE: {0}" translated without it
      // would lose the score, because formatting puts the number only where the placeholder
      // stands.
      const bool placeholder = entry.key.find("{0}") != std::string::npos;
      EXPECT_EQ(it->second.find("{0}") != std::string::npos, placeholder) << entry.key << " " << LanguageName(language);
    }
  }
}

TEST_F(GeneratedTableTest, TranslationsThatPlayersKnow) {
  struct Case {
    L language;
    const char* english;
    const char* shown;
  };
  // Keys are written as screens use them, not always as the sheet spells them: "Score: {0}" finds
  // the row "SCORE: {0}". Texts that differ by more than case are rows of their own, such as "GO"
  // and "GO!", or "Best Score:" with and without its placeholder.
  const Case cases[] = {
      {L::German, "Score: {0}", "PUNKTE: {0}"},  // the score line names what the number is
      {L::ChineseSimplified, "Score: {0}", "成绩： {0}"},
      {L::Dutch, "Score: {0}", "SCORE: {0}"},
      {L::Italian, "Loading", "IN\nCARICAMENTO"},
      {L::French, "GO", "EN ROUTE"},
      {L::French, "GO!", "GO !"},
      {L::Spanish, "Best Score:", "Mejor puntuación:"},
      {L::Spanish, "Best Score: {0}", "Mejor puntuación: {0}"},
      {L::Korean, "Best Score: {0}", "최고 점수: {0}"},
      {L::Japanese, "Watch AD to get FREE coin", "広告を見て無料コインをゲット"},
      {L::German, "ENGLISH", "DEUTSCH"},
      {L::Dutch, "LANGUAGE", "TAAL"},
      {L::Portuguese, "LANGUAGE", "LÍNGUA"},  // the sheet's row replaces the default "IDIOMA"
      {L::Italian, "LANGUAGE", "LINGUAGGIO"},
      {L::Japanese, "YOU WIN!", "YOU WIN！"},
      {L::Japanese, "PAUSE", "ポーズ"},
      {L::Korean, "In Progress", "진행중인"},  // found ignoring case
      {L::French, "Pause", "PAUSE"},
      {L::Russian, "Not Enough Coin", "Не хватает монет"},
      {L::Portuguese, "ENGLISH", "PORTUGUÊS"},  // a default row the sheet leaves alone
      {L::Japanese, "Lives", "ライフ"},          // rows for our own screens, after the released ones
      {L::German, "Spend one life to keep going", "Setze ein Leben ein, um weiterzuspielen"},
      {L::German, "Roll & Jump", "Roll & Jump"},  // a name, no row: English
  };
  // As drawn: the Chinese and Japanese rows carry the places their lines may break.
  for (const Case& c : cases)
    EXPECT_EQ(engine::WithoutBreakMarks(In(c.language, c.english)), c.shown) << LanguageName(c.language) << " " << c.english;
}

TEST_F(GeneratedTableTest, TheMergeReplacesOnlyTheLanguageRowAndSaysSoOnce) {
  std::vector<std::string> log;
  // Capturing starts before the first lookup, because that lookup builds the merged table and so
  // writes the message.
  platform::Log::SetCapture(&log);
  In(L::Spanish, "PAUSE");
  // The table is already built by now, so a second lookup must not merge or log again, even for
  // the replaced key itself.
  In(L::Spanish, "LANGUAGE");
  platform::Log::SetCapture(nullptr);
  EXPECT_THAT(log, ::testing::ElementsAre("GameLanguage -> localizedTexts -> Replacing Default Value -> 'LANGUAGE'"));
  // "LANGUAGE" is in both tables and counts once, so the merge adds a single row to the sheet's.
  EXPECT_EQ(GameLanguage::localizedTexts().size(), GeneratedLcalizedTexts.size() + 1) << "the sheet's rows and the default ENGLISH";
}

}  // namespace
