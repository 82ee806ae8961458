#pragma once
// The check that every text a player can meet is drawable and fits: for each of the twelve
// languages, every text of the text table, every character its font's character set lists, every
// label of every scene once localised, and the texts the code writes into labels, against the
// font each is drawn with — and each label's text on a 16:9 and on a tall phone screen, at the
// size the label draws it (shrunk and wrapped where the label allows it): inside its box, inside
// the frame of the panel that holds it (or on the screen), and under no picture drawn after it.
#include <string>
#include <vector>

#include "localisation/LanguageId.h"

namespace engine {
class TextMeasure;
}

struct TextCheckReport {
  LanguageId language = LanguageId::Unknown;
  int texts = 0;          // distinct texts checked
  int missingGlyphs = 0;  // distinct characters a font lacks (or a CJK face of the wrong region)
  int overflow = 0;       // label texts that spill out, lie on a frame or under a picture, over both screens
  std::vector<std::string> problems;  // one line for each of the above

  // "language=Japanese texts=N missing_glyphs=N overflow=N"
  std::string Line() const;
};

class TextCheck {
 public:
  struct Screen {
    int width, height;
  };
  static constexpr Screen kScreens[] = {{1920, 1080}, {1080, 2400}};

  // Runs the check in every supported language over the named scenes (each built afresh in every
  // language). Leaves the selected language as it found it.
  static std::vector<TextCheckReport> Run(engine::TextMeasure& measure, const std::vector<std::string>& scenes);
};
