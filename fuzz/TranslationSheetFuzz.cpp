// The translators' sheet is outside input: the importer reads any bytes without crashing, and
// writes only its seven outputs, only into its working folder, and its generated source holds
// every text as a well-formed literal.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "localisation/TextTable.h"
#include "localisation/importer/TranslationImporterController.h"
#include "platform/Log.h"

namespace {

const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    platform::Log::SetQuiet(true);
    static const auto path = std::filesystem::temp_directory_path() / ("runner-sheet-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    });
    return path;
  }();
  return folder;
}

const std::set<std::string>& Expected() {
  static const std::set<std::string> names = {
      "CSV_Translations.tsv", "GeneratedLanguageDictionary.cpp",
      "_GeneratedCharacterSetChineseSimplified.txt", "_GeneratedCharacterSetChineseTraditional.txt",
      "_GeneratedCharacterSetJapanese.txt", "_GeneratedCharacterSetKorean.txt",
      "_GeneratedCharacterSetRussian.txt", "_GeneratedCharacterSetEnglishAndCatchAll.txt"};
  return names;
}

// Whether a line of the generated source is one of its fixed lines, or an entry whose text is a
// single well-formed string literal: nothing a translator writes can leave the literal.
bool LineIsSafe(std::string_view line) {
  auto literalThen = [&](std::string_view prefix, std::string_view suffix) {
    if (!line.starts_with(prefix)) return false;
    size_t i = prefix.size();
    for (; i < line.size() && line[i] != '"'; ++i) {
      if (static_cast<unsigned char>(line[i]) < 0x20) return false;
      // No bidirectional control as itself (U+200E/F, U+202A-E, U+2066-9 in UTF-8): it would
      // make the source read other than it compiles, and the compiler refuses it.
      const std::string_view rest = line.substr(i);
      if (rest.size() >= 3 && rest[0] == '\xE2' &&
          ((rest[1] == '\x80' && (rest[2] == '\x8E' || rest[2] == '\x8F' || (rest[2] >= '\xAA' && rest[2] <= '\xAE'))) ||
           (rest[1] == '\x81' && rest[2] >= '\xA6' && rest[2] <= '\xA9')))
        return false;
      if (line[i] == '\\' && ++i == line.size()) return false;
    }
    return i < line.size() && line.substr(i + 1) == suffix;
  };
  static const std::set<std::string, std::less<>> fixed = {
      "#include <map>", "#include <string>", "#include <utility>",
      "#include \"localisation/generated/GeneratedLanguageDictionary.h\"", "",
      "namespace GeneratedLanguageDictionary  // written by runner import-translations: do not edit", "{",
      "\tconst TextTable GeneratedLcalizedTexts = TextTable", "\t{", "\t\t\tTextRow {", "\t\t\t}", "\t\t},",
      "\t};", "} // end class"};
  if (fixed.contains(line) || literalThen("\t\t{ \"", ", ")) return true;
  for (std::string_view name : {"Spanish", "ChineseSimplified", "ChineseTraditional", "French", "Japanese", "German",
                                "Dutch", "Portuguese", "Italian", "Korean", "Russian"})
    if (literalThen("\t\t\t\t{ LanguageId::" + std::string(name) + ", \"", " }, ")) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = WorkFolder();
  {
    std::ofstream sheet(folder / "CSV_Translations.tsv", std::ios::binary | std::ios::trunc);
    sheet.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  static const TextTable defaults = {{"LANGUAGE", {{LanguageId::Japanese, "言語"}}}};
  TranslationImporterController importer;
  importer.translationsFolderPath = folder;
  importer.defaultTexts = &defaults;
  if (!importer.ImportTranslationTextFromCSV()) std::abort();  // the folder is writable: it must succeed
  std::ifstream in(folder / "GeneratedLanguageDictionary.cpp", std::ios::binary);
  std::string line;
  while (std::getline(in, line))
    if (!LineIsSafe(line.starts_with("\xEF\xBB\xBF") ? std::string_view(line).substr(3) : std::string_view(line)))
      std::abort();  // a text broke out of its literal
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!Expected().contains(entry.path().filename().string())) std::abort();  // a stray file
  return 0;
}
