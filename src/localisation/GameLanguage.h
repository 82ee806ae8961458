#pragma once
// Text lookup by English wording. Until the translated text table arrives every text is shown
// in English; callers already pass each player-facing text through here.
#include <string>
#include <string_view>

class GameLanguage {
 public:
  static std::string LocalizedText(std::string_view englishValue) { return std::string(englishValue); }
  // Puts a number in place of "{0}" in a text already looked up ("Score: {0}").
  static std::string Format(std::string pattern, int value) {
    if (auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, std::to_string(value));
    return pattern;
  }
};
