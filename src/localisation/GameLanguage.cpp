/*
 * Keeps the chosen language in one shared state and uses it to turn English wording into
 * translations and base fonts into replacements. Lookups first ask SelectedLanguage, which settles
 * the choice from the preference store or the device, and then search a table by row and by
 * language. The tables are built on first need, and the generated texts are merged in later, when
 * a lookup first needs them. A missing row or language is no error: the text or font asked about
 * stays in use.
 */
#include "localisation/GameLanguage.h"

#include <memory>
#include <optional>

#include "core/PlayerRecord.h"
#include "localisation/generated/GeneratedLanguageDictionary.h"
#include "platform/Device.h"
#include "platform/PageLanguage.h"
#include "platform/PreferenceStore.h"

namespace {

using L = LanguageId;

// A null defaultLocalizedTexts means neither table is built yet; Built fills both together, so
// that one pointer answers for both.
struct State {
  LanguageId selectedLanguage = L::Unknown;
  std::unique_ptr<TextTable> defaultLocalizedTexts;  // built at first use; becomes the merged table
  std::unique_ptr<TextTable> localisedFonts;         // font name → language → replacement font
  bool merged = false;                               // _localizedTexts exists
};

State& TheState() {
  static State state;
  return state;
}

// Rows are keyed by the English wording and have no English cell, because LocalizedText returns
// the key itself for English.
TextTable MakeDefaultTexts() {
  return {
      {"ENGLISH",
       {{L::Spanish, "ESPAÑOL"}, {L::ChineseSimplified, "简体中文"}, {L::ChineseTraditional, "繁體中文"},
        {L::French, "FRANÇAIS"}, {L::Japanese, "日本語"}, {L::German, "DEUTSCH"}, {L::Dutch, "NEDERLANDS"},
        {L::Portuguese, "PORTUGUÊS"}, {L::Italian, "ITALIANO"}, {L::Korean, "한국어"}, {L::Russian, "РУССКИЙ"}}},
      {"LANGUAGE",
       {{L::Spanish, "IDIOMA"}, {L::ChineseSimplified, "语言"}, {L::ChineseTraditional, "語言"},
        {L::French, "LANGUE"}, {L::Japanese, "言語"}, {L::German, "SPRACHE"}, {L::Dutch, "TAAL"},
        {L::Portuguese, "IDIOMA"}, {L::Italian, "LINGUA"}, {L::Korean, "언어"}, {L::Russian, "ЯЗЫК"}}},
  };
}

TextTable MakeLocalisedFonts() {
  // A string_view does not convert implicitly to std::string, so the font constants are copied
  // explicitly.
  auto s = [](std::string_view v) { return std::string(v); };
  return {
      {GameLanguage::font_NotoSansSDF,
       {{L::ChineseSimplified, s(GameLanguage::font_NotoSansChineseSimplifiedSDF)},
        {L::ChineseTraditional, s(GameLanguage::font_NotoSansChineseTraditionalSDF)},
        {L::Japanese, s(GameLanguage::font_NotoSansJapaneseSDF)},
        {L::Korean, s(GameLanguage::font_NotoSansKoreanSDF)},
        {L::Russian, s(GameLanguage::font_NotoSansRussianSDF)}}},
  };
}

// The tables are built when GameLanguage is first used.
State& Built() {
  State& state = TheState();
  if (!state.defaultLocalizedTexts) {
    state.defaultLocalizedTexts = std::make_unique<TextTable>(MakeDefaultTexts());
    state.localisedFonts = std::make_unique<TextTable>(MakeLocalisedFonts());
  }
  return state;
}

// The stored choice, when the record holds a name that is a member's. A stored text that names
// no member is treated as absent: the language is then chosen afresh from the device.
std::optional<LanguageId> StoredChoice() {
  if (!Store().HasKey(keys::LocalizerDefLang)) return std::nullopt;
  return ParseLanguageId(Store().GetString(keys::LocalizerDefLang));
}

}  // namespace

LanguageId GameLanguage::SelectedLanguage() {
  State& state = Built();
  // The record is read once per run, while nothing is selected; every later read is the held
  // value (SetSelectedLanguage keeps the two in step).
  if (state.selectedLanguage == L::Unknown) {
    // Taking the stored choice here bypasses SetSelectedLanguage, so nothing is written back and
    // the page is not told.
    if (std::optional<LanguageId> stored = StoredChoice())
      state.selectedLanguage = *stored;  // the stored text itself is left as it is
    else
      Initialise();
  }
  return state.selectedLanguage;
}

void GameLanguage::SetSelectedLanguage(LanguageId language) {
  Built().selectedLanguage = language;
  Store().SetString(keys::LocalizerDefLang, LanguageName(language));
  platform::TellPageLanguage(LanguageName(language));
}

void GameLanguage::Initialise() {
  LanguageId language = DeviceLanguage();
  if (std::optional<LanguageId> stored = StoredChoice()) {
    Built().selectedLanguage = *stored;
    language = *stored;  // a stored choice wins over the device
  }
  // Must come before the support test, so that Chinese without a script is settled as Simplified
  // and not judged on its own.
  if (language == L::Chinese) language = L::ChineseSimplified;
  if (!IsSupportedLanguage(language)) language = L::English;
  SetSelectedLanguage(language);
}

LanguageId GameLanguage::DeviceLanguage() { return LanguageFromLocale(platform::Device::SystemLocale()); }

const TextTable& GameLanguage::localizedTexts() {
  State& state = Built();
  if (!state.merged) {
    // Set even when the generated table is empty, so the merge is tried once per state.
    state.merged = true;
    const TextTable& generated = GeneratedLanguageDictionary::GeneratedLcalizedTexts;
    if (!generated.empty()) MergeTextTable(*state.defaultLocalizedTexts, generated);
  }
  return *state.defaultLocalizedTexts;
}

// Does not trigger the merge, but returns the same table object, so after localizedTexts has run
// the generated rows show here too.
const TextTable& GameLanguage::GetDefaultLocalizedTexts() { return *Built().defaultLocalizedTexts; }

std::string_view GameLanguage::LocalizedText(std::string_view englishValue) {
  const LanguageId language = SelectedLanguage();
  if (language == L::English) return englishValue;
  const TextRow* row = localizedTexts().Find(englishValue);
  if (!row) return englishValue;
  const auto it = row->find(language);
  return it == row->end() ? englishValue : std::string_view(it->second);
}

// The output is cleared before the lookup, so currentFontName must not view fontName's own
// characters. With the base font, Korean gives "NotoSansCJKkr-RegularSDF" and true; German has no
// cell and gives false.
bool GameLanguage::TryGetFont(std::string_view currentFontName, std::string& fontName) {
  fontName.clear();
  const LanguageId language = SelectedLanguage();
  if (language == L::Unknown) return false;
  const TextRow* row = Built().localisedFonts->Find(currentFontName);
  if (!row) return false;
  const auto it = row->find(language);
  if (it == row->end()) return false;
  fontName = it->second;
  return !fontName.empty();
}

std::string GameLanguage::Format(std::string_view pattern, long long value) {
  std::string text(pattern);
  // Only the first "{0}" is replaced, 3 being its length: "Score: {0}" with 1200 gives "Score:
  // 1200". A pattern without it comes back unchanged.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

std::string GameLanguage::Format(std::string_view pattern, std::string_view value) {
  std::string text(pattern);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Asks TheState, not Built, so the question itself builds no table.
bool GameLanguage::localizedTextsBuilt() { return TheState().merged; }

// Destroys the tables, so references and views obtained earlier dangle. The preference store is
// untouched, so a stored choice is picked up again on the next read.
void GameLanguage::ResetForTests() { TheState() = State{}; }
