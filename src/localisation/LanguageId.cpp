/*
 * Converts between language ids, their stored names and system locale strings by linear scans of
 * one constant table, so the conversions share no mutable state. Names and language codes are
 * compared without regard to ASCII case. Chinese locales leave the table path, because their code
 * alone does not tell the script.
 */
#include "localisation/LanguageId.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct Language {
  std::string_view code;  // empty for the members no locale names directly
  std::string_view name;
  LanguageId id;
};

// Names come from stringising the enum member, so the two cannot drift apart. Several rows may
// share an id, as both Hebrew rows do, but they then carry the same name, so whichever matches
// first gives the same answer.
constexpr Language kLanguages[] = {
    {"", "Unknown", LanguageId::Unknown},
    {"", "ChineseSimplified", LanguageId::ChineseSimplified},
    {"", "ChineseTraditional", LanguageId::ChineseTraditional},
#define RUNNER_LANGUAGE_ROW(code, name) {code, #name, LanguageId::name},
    RUNNER_LANGUAGES(RUNNER_LANGUAGE_ROW)
#undef RUNNER_LANGUAGE_ROW
    // Codes that systems still report for languages that have a newer one.
    {"in", "Indonesian", LanguageId::Indonesian},
    {"iw", "Hebrew", LanguageId::Hebrew},
    {"ji", "Yiddish", LanguageId::Yiddish},
    {"mo", "Romanian", LanguageId::Romanian},
    {"sh", "Serbian", LanguageId::Serbian},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test comes first because std::equal reads as many characters from b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Takes only the part after "zh", so "mo" here is a region and does not clash with the table's
// "mo" row for Romanian.
LanguageId ChineseBy(std::string_view subtag) {
  for (std::string_view s : {"cn", "sg", "hans"})
    if (EqualsIgnoringCase(subtag, s)) return LanguageId::ChineseSimplified;
  for (std::string_view s : {"tw", "hk", "mo", "hant"})
    if (EqualsIgnoringCase(subtag, s)) return LanguageId::ChineseTraditional;
  return LanguageId::Chinese;
}

}  // namespace

// The view points at a string literal and stays valid for the whole run.
std::string_view LanguageName(LanguageId language) {
  for (const Language& l : kLanguages)
    if (l.id == language) return l.name;
  return "Unknown";
}

// "Unknown" is itself a row, so it parses to LanguageId::Unknown, while an empty name gives
// nullopt.
std::optional<LanguageId> ParseLanguageId(std::string_view name) {
  for (const Language& l : kLanguages)
    if (EqualsIgnoringCase(l.name, name)) return l.id;
  return std::nullopt;
}

LanguageId LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; some systems write "zh-TW" or "zh_Hant_TW".
  locale = locale.substr(0, locale.find_first_of(".@"));
  // The codeset is already cut off, so "C.UTF-8" matches too; this comparison is case-sensitive.
  if (locale == "C" || locale == "POSIX") return LanguageId::English;
  if (locale.empty()) return LanguageId::Unknown;
  const std::size_t split = locale.find_first_of("_-");
  const std::string_view code = locale.substr(0, split);
  if (EqualsIgnoringCase(code, "zh")) {
    if (split == std::string_view::npos) return LanguageId::Chinese;
    const std::string_view rest = locale.substr(split + 1);
    // Only the first subtag counts: "zh_Hans_HK" yields "Hans" and is simplified despite its
    // region.
    return ChineseBy(rest.substr(0, rest.find_first_of("_-")));
  }
  for (const Language& l : kLanguages)
    if (!l.code.empty() && EqualsIgnoringCase(l.code, code)) return l.id;
  return LanguageId::Unknown;
}

bool IsSupportedLanguage(LanguageId language) {
  switch (language) {
    case LanguageId::English:
    case LanguageId::Spanish:
    case LanguageId::ChineseSimplified:
    case LanguageId::ChineseTraditional:
    case LanguageId::French:
    case LanguageId::Japanese:
    case LanguageId::German:
    case LanguageId::Dutch:
    case LanguageId::Portuguese:
    case LanguageId::Italian:
    case LanguageId::Korean:
    case LanguageId::Russian:
      return true;
    // Plain Chinese, which a bare "zh" yields, lands here as well.
    default:
      return false;
  }
}
