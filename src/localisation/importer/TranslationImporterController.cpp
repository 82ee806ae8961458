#include "localisation/importer/TranslationImporterController.h"

#include <unordered_set>

#include "localisation/GameLanguage.h"
#include "localisation/UnicodeText.h"
#include "localisation/importer/LineBreaks.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"

namespace {

// The sheet's columns: English first, then the eleven translations.
constexpr LanguageId kColumns[] = {
    LanguageId::English, LanguageId::Spanish,  LanguageId::ChineseSimplified, LanguageId::ChineseTraditional,
    LanguageId::French,  LanguageId::Japanese, LanguageId::German,            LanguageId::Dutch,
    LanguageId::Portuguese, LanguageId::Italian, LanguageId::Korean,          LanguageId::Russian,
};
constexpr size_t kFieldCount = std::size(kColumns);

// The order in which a line's translations are taken, and the generated source lists them.
constexpr LanguageId kTranslationOrder[] = {
    LanguageId::Spanish,  LanguageId::ChineseSimplified, LanguageId::ChineseTraditional, LanguageId::French,
    LanguageId::Japanese, LanguageId::German,            LanguageId::Dutch,              LanguageId::Portuguese,
    LanguageId::Italian,  LanguageId::Korean,            LanguageId::Russian,
};

int ColumnOf(LanguageId language) {
  for (size_t i = 0; i < kFieldCount; ++i)
    if (kColumns[i] == language) return static_cast<int>(i);
  return -1;
}

// A cell as the sheet means it: white space trimmed, then every double quote at either end
// removed (a run of them, not one pair); quotes inside stay.
std::string CleanField(std::string_view field) {
  const std::u32string text = unicode::Decode(field);
  std::u32string_view cleaned = unicode::Trim(text);
  while (!cleaned.empty() && cleaned.front() == U'"') cleaned.remove_prefix(1);
  while (!cleaned.empty() && cleaned.back() == U'"') cleaned.remove_suffix(1);
  return unicode::Encode(cleaned);
}

// Lines for the same English text in any letter case merge into one term. The comparison is the
// text table's own, so the generated table never holds two keys it would take for one.
std::u32string CaseKey(std::string_view english) {
  std::u32string key = unicode::Decode(english);
  for (char32_t& c : key) c = FoldCase(c);
  return key;
}

// One byte as a three-digit octal escape: never longer, so a digit after it stays a digit.
void AppendOctal(std::string& out, unsigned char byte) {
  const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                        static_cast<char>('0' + (byte & 7))};
  out.append(octal, sizeof octal);
}

// The length in bytes of the bidirectional control character (U+200E, U+200F, U+202A to
// U+202E, U+2066 to U+2069) that `text` starts with, encoded in UTF-8; 0 for anything else.
size_t BidiControlLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '\xE2') return 0;
  const auto second = static_cast<unsigned char>(text[1]), third = static_cast<unsigned char>(text[2]);
  const bool controls = (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
                        (second == 0x81 && third >= 0xA6 && third <= 0xA9);
  return controls ? 3 : 0;
}

// A text between the double quotes of a C++ string literal. The sheet writes a line break as
// a backslash and "n", which stays the literal's line break; every other backslash, every
// double quote, every control character and every bidirectional control is escaped, so no cell
// can end the literal early, put code into the generated source or make it read other than it
// compiles.
std::string Literal(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += "\\n";
      ++i;
    } else if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '?' && !out.empty() && out.back() == '?') {
      out += "\\?";  // never a trigraph, whatever the compiler's mode
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendOctal(out, byte);
    } else if (const size_t length = BidiControlLength(text.substr(i)); length > 0) {
      // Kept as its bytes but never as the character itself: the compiler warns of (and a
      // reader of the source is misled by) text that reorders the code around it.
      for (size_t k = 0; k < length; ++k) AppendOctal(out, static_cast<unsigned char>(text[i + k]));
      i += length - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// The 95 printable ASCII characters every character set starts with: "!" first, then the
// space, then the rest in ascending order.
std::u32string AsciiStart() {
  std::u32string start = U"! ";
  for (char32_t c = 0x22; c <= 0x7E; ++c) start.push_back(c);
  return start;
}

// Each character once, at its first place.
std::string Distinct(const std::u32string& text) {
  std::string out;
  std::unordered_set<char32_t> seen;
  for (char32_t c : text)
    if (seen.insert(c).second) unicode::Append(out, c);
  return out;
}

}  // namespace

// --- TranslationTerm ---

TranslationImporterController::TranslationTerm::TranslationTerm(std::string_view term) : englishTerm(CleanField(term)) {
  for (LanguageId language : kTranslationOrder) TranslatedTerms.emplace(language, std::string());
}

std::string TranslationImporterController::TranslationTerm::EnglishTerm() const {
  std::string text = englishTerm;
  for (size_t at = text.find("\\N"); at != std::string::npos; at = text.find("\\N", at + 2)) text[at + 1] = 'n';
  return text;
}

std::string TranslationImporterController::TranslationTerm::TermStringForLanguage(
    LanguageId language, const std::vector<std::string>& translatedTerms) const {
  if (language == LanguageId::English) return EnglishTerm();
  const int column = ColumnOf(language);
  if (column < 0 || static_cast<size_t>(column) >= translatedTerms.size()) return {};
  return translatedTerms[static_cast<size_t>(column)];
}

void TranslationImporterController::TranslationTerm::SetTranslatedTermForLanguage(LanguageId language,
                                                                                    std::string_view translatedTerm) {
  auto it = TranslatedTerms.find(language);
  if (it == TranslatedTerms.end()) return;
  std::string cleaned = CleanField(translatedTerm);
  if (!cleaned.empty()) it->second = std::move(cleaned);
}

void TranslationImporterController::TranslationTerm::SetTranslatedTerm(const std::vector<std::string>& translatedTerms) {
  for (LanguageId language : kTranslationOrder)
    SetTranslatedTermForLanguage(language, TermStringForLanguage(language, translatedTerms));
}

std::string TranslationImporterController::TranslationTerm::GetTranslatedTerm(LanguageId language) const {
  auto it = TranslatedTerms.find(language);
  return it == TranslatedTerms.end() ? std::string() : it->second;
}

// --- the importer ---

void TranslationImporterController::Start() {
  translationsFolderPath = platform::Device::DataFolder() / "TranslationImporter";
  if (!ImportTranslationTextFromCSV()) platform::Log::Line("translation import stopped: " + error);
}

void TranslationImporterController::MergeLine(const std::vector<std::string>& fields) {
  const std::string english = CleanField(fields[0]);
  auto [it, added] = termIndex_.emplace(CaseKey(english), translationTerms.size());
  if (added) translationTerms.emplace_back(english);
  translationTerms[it->second].SetTranslatedTerm(fields);
}

bool TranslationImporterController::ImportTranslationTextFromCSV() {
  error.clear();
  const std::filesystem::path sheet = translationsFolderPath / translationCSV;
  std::string bytes, why;
  if (!platform::ReadRegularFile(sheet, kMaxSheetBytes, bytes, why)) {
    error = "cannot read " + sheet.string() + ": " + why;
    return false;
  }

  // Terms already held (a second import on the same tool) are found as before.
  termIndex_.clear();
  for (size_t i = 0; i < translationTerms.size(); ++i)
    termIndex_.emplace(CaseKey(translationTerms[i].EnglishTerm()), i);

  std::string_view rest = bytes;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  const std::u32string text = unicode::Decode(rest);
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(U"\r\n", start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string_view line = std::u32string_view(text).substr(start, end - start);
    start = end + ((end + 1 < text.size() && text[end] == U'\r' && text[end + 1] == U'\n') ? 2 : 1);
    if (line.empty()) continue;

    const std::u32string_view trimmed = unicode::Trim(line);
    fields.clear();
    for (size_t from = 0;;) {
      const size_t bar = trimmed.find(U'|', from);
      fields.push_back(unicode::Encode(trimmed.substr(from, bar == std::u32string_view::npos ? bar : bar - from)));
      if (bar == std::u32string_view::npos || fields.size() > kFieldCount) break;
      from = bar + 1;
    }
    if (fields.size() != kFieldCount) continue;
    if (unicode::Trim(unicode::Decode(fields[0])).empty()) continue;
    MergeLine(fields);
  }

  RemoveAnyEmptyTermsAndDuplicateKeys();
  return WriteTranslatedTermsToCodeFormattedFile() && WriteTranslatedTermsToCharacterSetForFontAtlas();
}

void TranslationImporterController::RemoveAnyEmptyTermsAndDuplicateKeys() {
  std::erase_if(translationTerms, [](const TranslationTerm& t) { return t.EnglishTerm().empty(); });
  termIndex_.clear();
  for (size_t i = 0; i < translationTerms.size(); ++i)
    termIndex_.emplace(CaseKey(translationTerms[i].EnglishTerm()), i);
}

std::string TranslationImporterController::GeneratedSource() const {
  // The shape the game's build compiles: the table as one constant of a namespace (the header
  // beside it declares it), one entry per term, each row's languages in the sheet's order. The
  // Chinese and Japanese texts carry the places where their lines may break; the character sets
  // are written from the texts as translated.
  std::string s;
  s += "#include <map>\n";
  s += "#include <string>\n";
  s += "#include <utility>\n";
  s += "#include \"localisation/generated/GeneratedLanguageDictionary.h\"\n";
  s += "\n\n";
  s += "namespace GeneratedLanguageDictionary  // written by runner import-translations: do not edit\n";
  s += "{\n";
  s += "\n";
  s += "\tconst TextTable GeneratedLcalizedTexts = TextTable\n";
  s += "\t{\n\n";
  for (const TranslationTerm& term : translationTerms) {
    s += "\t\t{ \"" + Literal(term.EnglishTerm()) + "\", \n";
    s += "\t\t\tTextRow {\n";
    for (LanguageId language : kTranslationOrder)
      s += "\t\t\t\t{ LanguageId::" + std::string(LanguageName(language)) + ", \"" +
           Literal(line_breaks::WithBreakMarks(language, term.GetTranslatedTerm(language))) + "\" }, \n";
    s += "\t\t\t}\n";
    s += "\t\t},\n";
    s += "\n\n";
  }
  s += "\t};\n\n\n";
  s += "} // end class\n";
  return s;
}

bool TranslationImporterController::WriteTranslatedTermsToCodeFormattedFile() {
  if (translationTerms.empty()) return true;
  if (!WriteTextToFile(translationsFolderPath / generatedGameLanguageFileName, GeneratedSource())) return false;
  platform::Log::Line("DONE SAVING TRANSLATIONS TO CODE FORMATTED FILE");
  return true;
}

bool TranslationImporterController::WriteTranslatedTermsToCharacterSetForFontAtlas() {
  // The default rows reach the character sets only: the source is already written.
  std::vector<std::string> fields(kFieldCount);
  const TextTable& defaults = defaultTexts ? *defaultTexts : GameLanguage::GetDefaultLocalizedTexts();
  for (size_t row = 0; row < defaults.size(); ++row) {
    const TextTable::Entry entry = defaults.At(row);
    if (unicode::Trim(unicode::Decode(entry.key)).empty()) continue;
    fields[0] = entry.key;
    for (size_t i = 1; i < kFieldCount; ++i) {
      const auto it = entry.row->find(kColumns[i]);
      fields[i] = it == entry.row->end() ? std::string() : it->second;
    }
    MergeLine(fields);
  }
  if (translationTerms.empty()) return true;

  const std::u32string ascii = AsciiStart();
  struct Set {
    const char* name;
    std::vector<LanguageId> languages;
    std::u32string text;
  };
  Set sets[] = {
      {"ChineseSimplified", {LanguageId::ChineseSimplified}, ascii},
      {"ChineseTraditional", {LanguageId::ChineseTraditional}, ascii},
      {"Japanese", {LanguageId::Japanese}, ascii},
      {"Korean", {LanguageId::Korean}, ascii},
      {"Russian", {LanguageId::Russian}, ascii},
      {"EnglishAndCatchAll",
       {LanguageId::Spanish, LanguageId::French, LanguageId::German, LanguageId::Italian, LanguageId::Portuguese,
        LanguageId::Dutch},
       ascii},
  };
  for (const TranslationTerm& term : translationTerms)
    for (Set& set : sets)
      for (LanguageId language : set.languages) set.text += unicode::Decode(term.GetTranslatedTerm(language));

  for (const Set& set : sets) {
    std::string fileName = generatedCharacterSetFileNameFormat;
    if (const size_t at = fileName.find("{0}"); at != std::string::npos) fileName.replace(at, 3, set.name);
    if (!WriteTextToFile(translationsFolderPath / fileName, Distinct(set.text))) return false;
  }
  platform::Log::Line("DONE SAVING TRANSLATIONS TO CHARACTER SET ATLAS FILES");
  return true;
}

bool TranslationImporterController::WriteTextToFile(const std::filesystem::path& filePath, std::string_view text) {
  // Written whole or not at all, and a link standing at either name is replaced or refused,
  // never followed out of the folder.
  std::string bytes = "\xEF\xBB\xBF";
  bytes += text;
  std::string why;
  if (platform::ReplaceFile(filePath, bytes, why)) return true;
  error = "cannot write " + filePath.string() + ": " + why;
  return false;
}
