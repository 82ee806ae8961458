#pragma once
// How a label lays its text out in its box: the pixel size it draws at and the lines it draws.
// One rule for the renderer and for the checks that every text fits:
//   - a plain label draws at its font size (scaled with the canvas);
//   - with auto sizing it takes the largest size between its limits at which the text fits;
//   - with word wrap, a line too wide for the box breaks at spaces, or at the break marks the
//     text table carries for scripts written without spaces (Chinese, Japanese), before the text
//     is made smaller; a line is never left holding a single character.
#include <string>
#include <string_view>

#include "engine/ui/UiRect.h"

namespace engine {

class TextLabel;
class TextMeasure;

// A place where a line may break that is never drawn. The text table puts it between the
// phrases of Chinese and Japanese texts (which have no spaces to break at); a control
// character, so no translator's text can hold one by chance.
inline constexpr char kBreakMark = '\x1F';

// `text` without its break marks: what is drawn and measured.
std::string WithoutBreakMarks(std::string_view text);

struct LabelFit {
  int pixelSize = 0;
  std::string text;  // as drawn: with the line breaks wrapping added, without break marks
  bool fits = false;  // the drawn text lies inside the box
};

LabelFit FitLabel(TextMeasure& measure, const TextLabel& label, std::string_view text, int boxW, int boxH, float scale);

// `text` broken onto lines no wider than boxW at pixelSize (greedy, first fit; then a line of a
// single character takes the last piece of the line before it, where that fits, or joins a line
// before it that is one piece). A piece wider than the box keeps a line of its own.
std::string WrapText(TextMeasure& measure, const TextLabel& label, int pixelSize, std::string_view text, int boxW);

// Where a fitted text's ink lands in its label's box (screen pixels), placed as the renderer
// places it (aligned across, centred down): the width of its lines, the height of its glyphs.
UiRect DrawnTextRect(TextMeasure& measure, const TextLabel& label, const LabelFit& fit, const UiRect& box);

}  // namespace engine
