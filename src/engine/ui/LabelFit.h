#pragma once
// How a label lays its text out in its box: the pixel size it draws at and the lines it draws.
// One rule for the renderer and for the checks that every text fits:
//   - a plain label draws at its font size (scaled with the canvas);
//   - with auto sizing it takes the largest size between its limits at which the text fits;
//   - with word wrap, a line too wide for the box breaks at spaces, or between the characters of
//     scripts written without them (Chinese, Japanese), before the text is made smaller.
#include <string>
#include <string_view>

namespace engine {

class TextLabel;
class TextMeasure;

struct LabelFit {
  int pixelSize = 0;
  std::string text;  // as drawn: with the line breaks wrapping added
  bool fits = false;  // the drawn text lies inside the box
};

LabelFit FitLabel(TextMeasure& measure, const TextLabel& label, std::string_view text, int boxW, int boxH, float scale);

// `text` broken onto lines no wider than boxW at pixelSize (greedy, first fit). A word wider
// than the box keeps a line of its own.
std::string WrapText(TextMeasure& measure, const TextLabel& label, int pixelSize, std::string_view text, int boxW);

}  // namespace engine
