#include "engine/ui/LabelFit.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Fonts.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 400;  // a glyph bigger than this is a layout mistake

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Length in bytes of the UTF-8 character starting at `at` (1 for a stray byte).
size_t CharLength(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(n, text.size() - at);
}

// Chinese, Japanese and the full-width forms are written without spaces: a line may break
// between any two of their characters. (Their UTF-8 starts at lead byte 0xE2 0xBA, U+2E80.)
bool BreaksAnywhere(std::string_view character) {
  if (character.size() < 3) return false;
  const auto b0 = static_cast<unsigned char>(character[0]), b1 = static_cast<unsigned char>(character[1]);
  const bool fromCjkRadicals = b0 > 0xE2 || (b0 == 0xE2 && b1 >= 0xBA);
  const bool hangul = b0 == 0xEA ? b1 >= 0xB0 : (b0 >= 0xEB && b0 <= 0xED);  // U+AC00..U+D7FF
  return fromCjkRadicals && !hangul;  // Korean is written with spaces
}

}  // namespace

std::string WrapText(TextMeasure& measure, const TextLabel& label, int pixelSize, std::string_view text, int boxW) {
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  auto fits = [&](std::string_view line) { return measure.Fits(font, pixelSize, line, label.outline, boxW, INT_MAX); };
  std::string out, line;
  auto add = [&](std::string_view piece, bool spaced) {  // a word, or one character of a CJK text
    std::string candidate = line;
    if (spaced && !candidate.empty()) candidate += ' ';
    candidate += piece;
    if (line.empty() || fits(candidate)) {
      line = std::move(candidate);
    } else {
      out += line + '\n';
      line.assign(piece);
    }
  };
  size_t at = 0;
  bool spaced = false;  // a space stands before the next piece
  while (at < text.size()) {
    if (text[at] == '\n') {
      out += line + '\n';
      line.clear();
      spaced = false;
      ++at;
    } else if (text[at] == ' ') {
      spaced = true;
      ++at;
    } else {
      size_t end = at;
      std::string_view first = text.substr(at, CharLength(text, at));
      if (BreaksAnywhere(first)) {
        end += first.size();
      } else {
        while (end < text.size() && text[end] != ' ' && text[end] != '\n' &&
               !BreaksAnywhere(text.substr(end, CharLength(text, end))))
          end += CharLength(text, end);
      }
      add(text.substr(at, end - at), spaced);
      spaced = false;
      at = end;
    }
  }
  return out + line;
}

LabelFit FitLabel(TextMeasure& measure, const TextLabel& label, std::string_view text, int boxW, int boxH,
                  float scale) {
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  LabelFit fit;
  auto at = [&](int px) {
    fit.pixelSize = std::clamp(px, 1, kMaxPixelSize);
    fit.text = label.wordWrap ? WrapText(measure, label, fit.pixelSize, text, boxW) : std::string(text);
    fit.fits = measure.Fits(font, fit.pixelSize, fit.text, label.outline, boxW, boxH);
    return fit.fits;
  };
  int lo = Round(label.fontSize * scale), hi = lo;
  if (label.enableAutoSizing) {
    lo = std::max(1, Round(label.fontSizeMin * scale));
    hi = std::max(lo, Round(label.fontSizeMax * scale));
    if (!label.wordWrap) {
      at(measure.FitSize(font, text, label.outline, lo, hi, boxW, boxH));
      return fit;
    }
  }
  if (at(hi) || lo == hi || !at(lo)) return fit;
  // Text grows with its size, so the sizes that fit are (near enough) a prefix of [lo, hi].
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (at(mid)) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  at(lo);
  return fit;
}

}  // namespace engine
