#pragma once
// Text lookup by English wording. Until the translated text table arrives every text is shown
// in English; callers already pass each player-facing text through here.
#include <string>
#include <string_view>

class GameLanguage {
 public:
  static std::string LocalizedText(std::string_view englishValue) { return std::string(englishValue); }
};
