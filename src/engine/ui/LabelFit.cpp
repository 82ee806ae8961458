#include "engine/ui/LabelFit.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cmath>
#include <vector>

#include "engine/ui/Fonts.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 400;  // a glyph bigger than this is a layout mistake

int Round(float v) { return static_cast<int>(std::lround(v)); }

// A piece of text that wrapping keeps whole: a word, or a phrase between break marks.
struct Piece {
  std::string_view text;
  bool spaced = false;  // a space stands before it
};

// One line of the wrapped text.
struct Line {
  std::vector<Piece> pieces;
  bool afterNewline = false;  // begun by the text's own line break, not by wrapping
};

std::string Joined(const std::vector<Piece>& pieces) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0 && pieces[i].spaced) out += ' ';
    out += pieces[i].text;
  }
  return out;
}

// Whether a line holds one character (in UTF-8, one byte that is not a continuation byte).
bool SingleCharacter(const Line& line) {
  int characters = 0;
  for (const Piece& piece : line.pieces)
    for (char c : piece.text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters == 1;
}

}  // namespace

std::string WithoutBreakMarks(std::string_view text) {
  std::string out(text);
  std::erase(out, kBreakMark);
  return out;
}

std::string WrapText(TextMeasure& measure, const TextLabel& label, int pixelSize, std::string_view text, int boxW) {
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  auto fits = [&](const std::vector<Piece>& pieces) {
    return measure.Fits(font, pixelSize, Joined(pieces), label.outline, boxW, INT_MAX);
  };
  // First fit: each piece on the current line while it fits there.
  std::vector<Line> lines(1);
  bool spaced = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '\n') {
      lines.push_back({{}, true});
      spaced = false;
      ++at;
      continue;
    }
    if (c == ' ' || c == kBreakMark) {
      spaced = spaced || c == ' ';
      ++at;
      continue;
    }
    const size_t end = std::min(text.find_first_of(std::string_view(" \n\x1F", 3), at), text.size());
    const Piece piece{text.substr(at, end - at), spaced};
    std::vector<Piece>& current = lines.back().pieces;
    current.push_back(piece);
    if (current.size() > 1 && !fits(current)) {
      current.pop_back();
      lines.push_back({{piece}, false});
    }
    spaced = false;
    at = end;
  }
  // A character alone on a line (the Korean "탭") takes the last piece of the line before it;
  // when that is the whole line before, the two lines are one, too wide as a long word is.
  for (size_t i = 1; i < lines.size(); ++i) {
    Line& before = lines[i - 1];
    Line& line = lines[i];
    if (line.afterNewline || before.pieces.empty() || !SingleCharacter(line)) continue;
    std::vector<Piece> joined{before.pieces.back()};
    joined.insert(joined.end(), line.pieces.begin(), line.pieces.end());
    if (before.pieces.size() > 1 && !fits(joined)) continue;
    line.pieces = std::move(joined);
    before.pieces.pop_back();
    if (before.pieces.empty()) {
      line.afterNewline = before.afterNewline;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i - 1));
      --i;
    }
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += Joined(lines[i].pieces);
  }
  return out;
}

LabelFit FitLabel(TextMeasure& measure, const TextLabel& label, std::string_view text, int boxW, int boxH,
                  float scale) {
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  LabelFit fit;
  auto at = [&](int px) {
    fit.pixelSize = std::clamp(px, 1, kMaxPixelSize);
    fit.text = label.wordWrap ? WrapText(measure, label, fit.pixelSize, text, boxW) : WithoutBreakMarks(text);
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

UiRect DrawnTextRect(TextMeasure& measure, const TextLabel& label, const LabelFit& fit, const UiRect& box) {
  const FontAsset* font = label.font ? label.font : Fonts::Default();
  int w = 0, h = 0, top = 0, bottom = 0;
  if (fit.text.empty() || !measure.Size(font, fit.pixelSize, fit.text, label.outline, w, h) ||
      !measure.InkRows(font, fit.pixelSize, fit.text, label.outline, top, bottom))
    return {box.x + box.w / 2, box.y + box.h / 2, 0, 0};
  const auto width = static_cast<float>(w);
  float x = box.x + (box.w - width) / 2;
  if (label.align == TextAlign::Left) x = box.x;
  if (label.align == TextAlign::Right) x = box.x + box.w - width;
  const float y = box.y + (box.h - static_cast<float>(h)) / 2;  // the top of the lines' box
  return {x, y + static_cast<float>(top), width, static_cast<float>(bottom - top)};
}

}  // namespace engine
