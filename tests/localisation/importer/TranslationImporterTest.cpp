/*
 * Runs the translation importer from end to end: tests write a sheet of cells divided by "|" into
 * a temporary folder, import it and check what comes out. Results are read from the generated C++
 * dictionary, the character set files, the importer's terms and error text, and the captured log.
 * Terms stay in the importer between runs, so a test that imports several unrelated sheets must
 * clear them in between.
 */
#include "localisation/importer/TranslationImporterController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "localisation/UnicodeText.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Term = TranslationImporterController::TranslationTerm;

const std::string kBom = "\xEF\xBB\xBF";
const char* const kCharacterSets[] = {"ChineseSimplified", "ChineseTraditional", "Japanese",
                                      "Korean",            "Russian",            "EnglishAndCatchAll"};

// A sheet line from its twelve cells, English first.
std::string Line(const std::vector<std::string>& cells) {
  std::string line;
  // The separator goes before each cell but the first, so twelve cells give eleven separators. The
  // number of cells is not checked, which lets a test build a line that is too short.
  for (size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
  return line;
}
// A line with the English text and one text for every language ("es", "zh-s", ... by column).
std::string Line(const std::string& english, const std::string& prefix = "") {
  // The order is that of the sheet's columns after English and must match what the importer reads.
  // With the prefix "first-" the second column holds "first-es" and the third "first-zhs".
  static const char* const codes[] = {"es", "zhs", "zht", "fr", "ja", "de", "nl", "pt", "it", "ko", "ru"};
  std::vector<std::string> cells = {english};
  for (const char* code : codes) cells.push_back(prefix + code);
  return Line(cells);
}

class TranslationImporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::SetCapture(&log);
    importer.translationsFolderPath = folder.Path();
  }
  // The capture points at a member of this fixture, so it is taken back before that vector is
  // destroyed.
  void TearDown() override { platform::Log::SetCapture(nullptr); }

  bool Import(const std::string& sheetBytes) {
    // The unnamed stream is closed at the end of this statement, so the whole sheet is written
    // before the importer opens it. Binary mode keeps "\r" and "\n" as given, and a second call
    // replaces the earlier sheet.
    std::ofstream(folder / "CSV_Translations.tsv", std::ios::binary) << sheetBytes;
    return importer.ImportTranslationTextFromCSV();
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A written file without its byte-order mark (which the test checks is there).
  std::string Output(const std::string& name) const {
    std::string bytes = Read(name);
    EXPECT_EQ(bytes.substr(0, 3), kBom) << name;
    // substr throws when its start lies past the end, so the start is held to the size: a missing
    // file reads as empty, fails the mark check above and gives an empty text.
    return bytes.substr(std::min<size_t>(3, bytes.size()));
  }
  std::string CharacterSet(const std::string& language) const {
    return Output("_GeneratedCharacterSet" + language + ".txt");
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }
  // The English keys of the generated source, in its order (none when no source was written).
  std::vector<std::string> GeneratedKeys() const {
    std::vector<std::string> keys;
    if (!Exists("GeneratedLanguageDictionary.cpp")) return keys;
    const std::string source = Output("GeneratedLanguageDictionary.cpp");
    // A key line starts with exactly two tabs, while translation lines start with four and do not
    // match. The pattern is six characters long, hence the step of 6 to the key's first character.
    // Keys are returned with their escapes, so a quote inside one shows as \".
    for (size_t at = source.find("\n\t\t{ \""); at != std::string::npos; at = source.find("\n\t\t{ \"", at + 1)) {
      const size_t start = at + 6;
      keys.push_back(source.substr(start, source.find("\", \n", start) - start));
    }
    return keys;
  }

  TempFolder folder;
  TranslationImporterController importer;
  std::vector<std::string> log;
};

// Which lines make terms, and how their cells are cleaned and merged.
TEST_F(TranslationImporterTest, LinesAndCells) {
  struct Case {
    const char* name;
    std::string sheet;
    std::vector<std::string> english;  // the terms, in order, as written in the source
    std::string spanishOfFirst;        // the first term's Spanish, when there is a term
  };
  // Line with a single text makes a full line, so adding "|x" gives twelve separators, while a
  // list of eleven cells gives ten. In the quotes case the run at the end includes the quote that
  // closes "hi", so only the quote before hi is left for the source to escape.
  const Case cases[] = {
      {"eleven separators make a term", Line("Gift slot full"), {"Gift slot full"}, "es"},
      {"ten or twelve separators are skipped",
       Line({"Ten", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) + "\n" + Line("Twelve") + "|x\n", {}, ""},
      {"empty and blank lines are skipped, every line ending counts",
       "\n   \n" + Line("A") + "\r" + Line("B") + "\r\n\r\n" + Line("C"), {"A", "B", "C"}, "es"},
      {"the same English in any letter case is one term that keeps its first spelling",
       Line("Pause", "old-") + "\n" + Line({"PAUSE", "PAUSA", "", "", "", "", "", "", "", "", "", ""}),
       {"Pause"}, "PAUSA"},
      {"outer quotes go, a run of them too; inner ones stay",
       Line({"\"\"Say \"hi\"\"\"", " \"\"\"¡Hola!\" ", "", "", "", "", "", "", "", "", "", ""}), {"Say \\\"hi"}, "¡Hola!"},
      {"a cell of only quotes is empty", Line("Quiet") + "\n" + Line({"quiet", "\"\"", "", "", "", "", "", "", "", "", "", ""}),
       {"Quiet"}, "es"},
      {"an English cell of only quotes is dropped", Line({"\"\"\"", "a", "", "", "", "", "", "", "", "", "", ""}), {}, ""},
      {"an empty English cell is skipped", Line({"  ", "a", "", "", "", "", "", "", "", "", "", ""}), {}, ""},
      {"a capital \\N is a line break and meets the small one",
       Line("One\\NTwo", "a-") + "\n" + Line({"ONE\\nTWO", "b-es", "", "", "", "", "", "", "", "", "", ""}),
       {"One\\nTwo"}, "b-es"},
      {"white space of any script is trimmed", "\xE3\x80\x80" + Line(" Wide\xC2\xA0", "") + "\t", {"Wide"}, "es"},
      {"a byte-order mark at the start is skipped", kBom + Line("Marked"), {"Marked"}, "es"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Terms from the case before would otherwise stay in front, and the first term would not be
    // this case's.
    importer.translationTerms.clear();
    // A run without terms writes no source, so one left by the case before would be read as this
    // case's result.
    std::filesystem::remove(folder / "GeneratedLanguageDictionary.cpp");
    ASSERT_TRUE(Import(c.sheet)) << importer.error;
    EXPECT_EQ(GeneratedKeys(), c.english);
    if (!c.english.empty()) {
      EXPECT_EQ(importer.translationTerms[0].GetTranslatedTerm(LanguageId::Spanish), c.spanishOfFirst);
    }
  }
}

TEST_F(TranslationImporterTest, LaterLinesFillInAndOverrideButEmptyCellsKeep) {
  // The second line meets the first by its English text, whatever the letter case. It replaces
  // Spanish and Russian; its Simplified Chinese cell is only quotes and its Traditional Chinese
  // cell is empty, and both keep the first line's text.
  ASSERT_TRUE(Import(Line("Pause", "first-") + "\n" +
                     Line({"PAUSE", "PAUSA", "", "\"\"", "", "", "", "", "", "", "", "ПАУЗА"})));
  const Term& term = importer.translationTerms.at(0);
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::Spanish), "PAUSA");
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::ChineseSimplified), "first-zhs");
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::ChineseTraditional), "first-zht");
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::Russian), "ПАУЗА");
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::English), "") << "a term holds only the eleven translations";
}

TEST_F(TranslationImporterTest, SecondImportAddsToTheSameTerms) {
  ASSERT_TRUE(Import(Line("One")));
  // This sheet replaces the first on disk and spells the word "one", so the capital in "One" can
  // come only from the importer's memory.
  ASSERT_TRUE(Import(Line({"one", "uno", "", "", "", "", "", "", "", "", "", ""}) + "\n" + Line("Two")));
  const std::vector<std::string> keys = GeneratedKeys();
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys.front(), "One");
  EXPECT_EQ(keys.back(), "Two") << "appended after the terms the first run held";
  EXPECT_EQ(importer.translationTerms[0].GetTranslatedTerm(LanguageId::Spanish), "uno");
}

TEST_F(TranslationImporterTest, GeneratedSourceHasOneEntryPerTermInSheetOrder) {
  ASSERT_TRUE(Import(Line({"Level", "Nivel", "关卡", "關卡", "Niveau", "レベル", "Level", "Level", "Nível", "Livello", "",
                           "Уровень"}) +
                     "\n" + Line("Loading", "x")));
  const std::string source = Output("GeneratedLanguageDictionary.cpp");
  EXPECT_THAT(source, HasSubstr("\t\t{ \"Level\", \n\t\t\t"));
  // \037 is octal for 0x1F, the mark that stands where a line may break, here between the two
  // characters.
  EXPECT_THAT(source, HasSubstr("\t\t\t\t{ LanguageId::Spanish, \"Nivel\" }, \n"
                                "\t\t\t\t{ LanguageId::ChineseSimplified, \"关\\037卡\" }, \n"))
      << "Chinese with the place its line may break";
  EXPECT_THAT(source, HasSubstr("\t\t\t\t{ LanguageId::Korean, \"\" }, \n")) << "no Korean: two quotes";
  EXPECT_LT(source.find("\"Level\""), source.find("\"Loading\""));
  EXPECT_TRUE(source.ends_with("} // end class\n"));
  EXPECT_THAT(log, Contains("DONE SAVING TRANSLATIONS TO CODE FORMATTED FILE"));
}

// A translator's quote or backslash stays text: nothing can close the literal early.
TEST_F(TranslationImporterTest, TextsAreSafeInsideTheGeneratedLiterals) {
  ASSERT_TRUE(Import(Line({"Say \"hi\"", "a\\b", "end\\", "IN\\nCARICAMENTO", "x\"); system(\"y", "x\x01y", "?\?=", "", "",
                           "", "", ""})));
  const std::string source = Output("GeneratedLanguageDictionary.cpp");
  EXPECT_THAT(source, HasSubstr("{ \"Say \\\"hi\", "));
  EXPECT_THAT(source, HasSubstr("Spanish, \"a\\\\b\" }"));
  // A lone backslash at the end would escape the closing quote and let the literal run on.
  EXPECT_THAT(source, HasSubstr("ChineseSimplified, \"end\\\\\" }"));
  EXPECT_THAT(source, HasSubstr("ChineseTraditional, \"IN\\nCARICAMENTO\" }")) << "the sheet's line break stays one";
  EXPECT_THAT(source, HasSubstr("French, \"x\\\"); system(\\\"y\" }"));
  // Three octal digits end the escape by themselves; a hexadecimal one would go on through every
  // hex digit that follows.
  EXPECT_THAT(source, HasSubstr("Japanese, \"x\\001y\" }"));
  EXPECT_THAT(source, HasSubstr("German, \"?\\?=\" }"));
}

// A bidirectional control (U+202E would show the rest of the line right to left) stays in the
// text but reaches the source only as escaped bytes, so the source reads as it compiles and the
// warnings-as-errors build accepts it.
TEST_F(TranslationImporterTest, BidirectionalControlsAreEscapedInTheGeneratedSource) {
  // Made from their numbers: this file must not hold them either.
  for (const char32_t code : {0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069}) {
    SCOPED_TRACE(static_cast<int>(code));
    std::string control;
    unicode::Append(control, code);
    // Without this, at(0) would still be the term made for the first control.
    importer.translationTerms.clear();
    ASSERT_TRUE(Import(Line({"Left " + control + "right", "a" + control + "1", "", "", "", "", "", "", "", "", "", ""})));
    EXPECT_EQ(importer.translationTerms.at(0).GetTranslatedTerm(LanguageId::Spanish), "a" + control + "1");
    const std::string source = Output("GeneratedLanguageDictionary.cpp");
    EXPECT_THAT(source, Not(HasSubstr(control)));
    std::string escaped;
    // Each byte becomes a backslash and three octal digits: U+202E is the bytes E2 80 AE, so
    // \342\200\256 is expected. The cast comes first because a negative char would shift to a
    // negative number.
    for (const char c : control) {
      const auto byte = static_cast<unsigned char>(c);
      escaped += "\\" + std::to_string(byte >> 6) + std::to_string((byte >> 3) & 7) + std::to_string(byte & 7);
    }
    EXPECT_THAT(source, HasSubstr("{ \"Left " + escaped + "right\", "));
    EXPECT_THAT(source, HasSubstr("Spanish, \"a" + escaped + "1\" }")) << "a digit after it stays a digit";
  }
  // Near neighbours are ordinary text: the zero-width joiner and the arrows.
  importer.translationTerms.clear();
  // The joiner U+200D comes just before the first control in the list, and the arrows share the
  // lead byte E2, so neither a wider range nor a test on the first byte alone would pass.
  ASSERT_TRUE(Import(Line({"Join\xE2\x80\x8Dme", "\xE2\x86\x90\xE2\x86\x92", "", "", "", "", "", "", "", "", "", ""})));
  const std::string source = Output("GeneratedLanguageDictionary.cpp");
  EXPECT_THAT(source, HasSubstr("Join\xE2\x80\x8Dme"));
  EXPECT_THAT(source, HasSubstr("\xE2\x86\x90\xE2\x86\x92"));
}

TEST_F(TranslationImporterTest, BrokenBytesBecomeWholeReplacementCharacters) {
  // Spanish holds a whole four-byte character, U+1FA99. Simplified Chinese has the first two bytes
  // of a three-byte character, and Traditional Chinese has U+D800 encoded in three bytes. Each of
  // these two must come out as a single U+FFFD, not as one for every bad byte.
  ASSERT_TRUE(Import(Line({"Coin", "\xF0\x9F\xAA\x99 ok", "\xE5\xBC", "\xED\xA0\x80", "", "", "", "", "", "", "", ""})));
  const Term& term = importer.translationTerms.at(0);
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::Spanish), "\xF0\x9F\xAA\x99 ok") << "a character beyond 16 bits is whole";
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::ChineseSimplified), "\xEF\xBF\xBD");
  EXPECT_EQ(term.GetTranslatedTerm(LanguageId::ChineseTraditional), "\xEF\xBF\xBD")
      << "an encoded surrogate is no character";
  const std::u32string catchAll = unicode::Decode(CharacterSet("EnglishAndCatchAll"));
  // Decoding gives one element per character, so index 95 is the first one after the 95 ASCII
  // characters.
  EXPECT_EQ(catchAll.substr(95, 1), U"\U0001FA99");
}

TEST_F(TranslationImporterTest, CharacterSetsStartWithAsciiThenEachNewCharacterOnce) {
  ASSERT_TRUE(Import(Line({"START", "EMPEZAR", "开始", "開始", "DÉBUT", "開始", "STARTEN", "BEGIN", "INICIAR", "INIZIA",
                           "출발하기", "СТАРТ"}) +
                     "\n" +
                     Line({"Gold Coin", "Moneda de oro", "金币", "金幣", "Pièce d'or", "金貨", "Goldmünze", "Gouden munt",
                           "Moeda de ouro", "Moneta d'oro", "금화", "Золотая монета"})));
  // The sets open with "!" and then the space; 0x22 to 0x7E adds 93 more, which makes 95.
  std::string ascii = "! ";
  for (char c = 0x22; c <= 0x7E; ++c) ascii += c;
  for (const char* language : kCharacterSets) EXPECT_EQ(CharacterSet(language).substr(0, 95), ascii) << language;

  const std::string catchAll = CharacterSet("EnglishAndCatchAll");
  // Offsets here count bytes: each ASCII character takes one and É takes two.
  EXPECT_EQ(catchAll.substr(95, 2), "É") << "the first letter beyond ASCII, from the French text";
  EXPECT_THAT(catchAll, HasSubstr("è")) << "French";
  EXPECT_THAT(catchAll, HasSubstr("ü")) << "German";
  EXPECT_THAT(catchAll, Not(HasSubstr("金"))) << "Chinese is not for the base font";

  const std::u32string japanese = unicode::Decode(CharacterSet("Japanese"));
  EXPECT_EQ(std::set<char32_t>(japanese.begin(), japanese.end()).size(), japanese.size()) << "no character twice";
  // 開始 comes from the first sheet line, and 金 from 金貨 in the second.
  EXPECT_EQ(japanese.substr(95, 3), U"開始金") << "in order of first use";
  // The default rows of the text lookup reach the sets too ("日本語" names Japanese).
  EXPECT_NE(japanese.find(U'語'), std::u32string::npos);
  EXPECT_THAT(log, Contains("DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES"));
}

TEST_F(TranslationImporterTest, EmptySheetWritesCharacterSetsFromTheDefaultsOnly) {
  // The sheet exists but holds no line, which counts as success, unlike a sheet that is missing.
  ASSERT_TRUE(Import(""));
  EXPECT_FALSE(Exists("GeneratedLanguageDictionary.cpp"));
  for (const char* language : kCharacterSets) EXPECT_TRUE(Exists(std::string("_GeneratedCharacterSet") + language + ".txt"));
  EXPECT_THAT(CharacterSet("EnglishAndCatchAll"), HasSubstr("Ñ")) << "ESPAÑOL";
  EXPECT_THAT(CharacterSet("Japanese"), HasSubstr("日本語"));
  EXPECT_THAT(log, ElementsAre("DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES"));
}

TEST_F(TranslationImporterTest, MissingSheetWritesNothing) {
  // Calls the importer directly, since Import would create the sheet.
  EXPECT_FALSE(importer.ImportTranslationTextFromCSV());
  EXPECT_THAT(importer.error, HasSubstr("CSV_Translations.tsv"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_TRUE(log.empty());
}

TEST_F(TranslationImporterTest, AFileThatCannotBeWrittenStopsTheRunAndKeepsTheOthers) {
  // The sets are written one after another, Traditional Chinese before Japanese and Korean after
  // it, so a failure at Japanese lets the test look at both sides of the stop.
  std::filesystem::create_directory(folder / "_GeneratedCharacterSetJapanese.txt");  // a folder in the way
  ASSERT_FALSE(Import(Line("One")));
  EXPECT_THAT(importer.error, HasSubstr("_GeneratedCharacterSetJapanese.txt"));
  EXPECT_TRUE(Exists("_GeneratedCharacterSetChineseTraditional.txt")) << "written before";
  EXPECT_FALSE(Exists("_GeneratedCharacterSetKorean.txt")) << "not reached";
  EXPECT_THAT(log, Not(Contains("DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES")));
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_THAT(entry.path().string(), Not(HasSubstr(".writing"))) << "no half-written file left";
}

}  // namespace
