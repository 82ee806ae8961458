#pragma once
// Which language the game shows its texts in, and the lookup of every player-facing text by its
// English wording. The choice is kept in the record under "Localizer_defLang" (the LanguageId
// member name); on a first run it comes from the device's language. Labels drawn with the base
// font switch to a CJK or Cyrillic font for the languages whose letters it lacks (TryGetFont).
//
// Static members only. All of it runs on the game thread.
#include <string>
#include <string_view>

#include "localisation/LanguageId.h"
#include "localisation/TextTable.h"

class GameLanguage {
 public:
  GameLanguage() = delete;

  static constexpr std::string_view font_NONE = "";
  static constexpr std::string_view font_NotoSansSDF = "NotoSans-Bold SDF";  // the labels' base font
  static constexpr std::string_view font_NotoSansChineseSimplifiedSDF = "NotoSansCJKsc-Bold SDF";
  static constexpr std::string_view font_NotoSansChineseTraditionalSDF = "NotoSansCJKtc-RegularSDF";
  static constexpr std::string_view font_NotoSansJapaneseSDF = "NotoSansCJKjp-RegularSDF";
  static constexpr std::string_view font_NotoSansKoreanSDF = "NotoSansCJKkr-RegularSDF";
  static constexpr std::string_view font_NotoSansRussianSDF = "NotoSans-RegularRussianSDF";

  // The language in force. The first read takes the stored choice (its name parsed ignoring
  // case), or initialises from the device when nothing usable is stored; later reads return
  // the held value.
  static LanguageId SelectedLanguage();
  // Holds the language and stores its name under "Localizer_defLang". Any member is accepted.
  static void SetSelectedLanguage(LanguageId language);
  // Picks the stored choice, else the device's language; Chinese without a script becomes
  // ChineseSimplified and every language without translations becomes English.
  static void Initialise();
  // The device's language, from the locale (LC_ALL, LC_MESSAGES, LANG: the first one set).
  static LanguageId DeviceLanguage();

  // `englishValue` in the selected language, or `englishValue` itself when there is no
  // translation. Allocates nothing: the result views either a translation (valid for the whole
  // run) or the argument (valid as long as the argument is). Under English the merged table is
  // never built.
  static std::string_view LocalizedText(std::string_view englishValue);
  // The merged table: the defaults with the generated table's rows laid over them, built on
  // first request (the defaults themselves are extended, not copied).
  static const TextTable& localizedTexts();
  static const TextTable& GetDefaultLocalizedTexts();
  // The font a label drawn with `currentFontName` uses in the selected language: true with its
  // name when it switches, false with an empty name when it keeps its font.
  static bool TryGetFont(std::string_view currentFontName, std::string& fontName);

  // `pattern` (a text already looked up, "Score: {0}") with `value` in place of "{0}".
  static std::string Format(std::string_view pattern, long long value);
  // The same with a text for {0} (a player's name), put in as it is.
  static std::string Format(std::string_view pattern, std::string_view value);

  // Whether the merged table has been built this run.
  static bool localizedTextsBuilt();
  // Tests: back to the state at program start (nothing selected, tables unbuilt).
  static void ResetForTests();
};
