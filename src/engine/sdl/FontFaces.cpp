/*
 * Opens font files through SDL_ttf and answers questions about text drawn with them: its size, the
 * rows its ink covers, whether a glyph exists and the largest size that fits a box. Each query
 * goes through At, which finds or opens the face in open_ and sets it to the wanted size. FitSize
 * searches over Fits, which compares the result of Size, itself a call to Measure. Faces are
 * shared between sizes, so a query can change the size of a face handed out earlier.
 */
#include "engine/sdl/FontFaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/ui/LabelFit.h"
#include "platform/Log.h"

namespace engine {

FontFaces::FontFaces() {
  if (TTF_Init() != 0) platform::Log::Line(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontFaces::~FontFaces() {
  for (auto& o : open_)
    if (o.font) TTF_CloseFont(o.font);
  TTF_Quit();
}

// The cache keeps ownership of the returned face, so callers must not close it. It holds the
// requested size only until the next call for the same font.
TTF_Font* FontFaces::At(const FontAsset* font, int pixelSize) {
  if (!font || !font->available() || pixelSize <= 0) return nullptr;
  auto it = std::find_if(open_.begin(), open_.end(), [font](const Open& o) { return o.asset == font; });
  // An asset now naming another file or face index drops its old entry, which also gives a font
  // that failed before a new attempt.
  if (it != open_.end() && (it->file != font->file || it->faceIndex != font->faceIndex)) {
    if (it->font) TTF_CloseFont(it->font);
    open_.erase(it);
    it = open_.end();
  }
  if (it == open_.end()) {
    TTF_Font* opened = TTF_OpenFontIndex(font->file.c_str(), pixelSize, font->faceIndex);
#ifdef __EMSCRIPTEN__
    // The browser draws at up to two pixels per CSS pixel, where glyphs unhinted look as good,
    // and a phone fits its start's labels several times faster without running the fonts'
    // hinting programs for every glyph at every size tried.
    if (opened) TTF_SetFontHinting(opened, TTF_HINTING_NONE);
#endif
    if (!opened)
      platform::Log::Line("cannot open font " + font->file + " (face " + std::to_string(font->faceIndex) +
                          ") for '" + font->name + "': " + TTF_GetError() + "; its text is not drawn");
    // A failed open is stored too, as a null font, so later calls return early without touching
    // the disk or logging again.
    open_.push_back({font, font->file, font->faceIndex, opened, pixelSize});
    it = open_.end() - 1;
  }
  if (!it->font) return nullptr;
  if (it->pixelSize != pixelSize) {
    TTF_SetFontSize(it->font, pixelSize);
    it->pixelSize = pixelSize;
  }
  TTF_SetFontOutline(it->font, 0);
  return it->font;
}

std::string FontFaces::FamilyName(const FontAsset* font) {
  TTF_Font* face = At(font, 16);
  const char* family = face ? TTF_FontFaceFamilyName(face) : nullptr;
  return family ? family : "";
}

bool FontFaces::Measure(const FontAsset* font, int pixelSize, std::string_view text, int outlinePx, int& w,
                        int& h) {
  TTF_Font* face = At(font, pixelSize);
  if (!face) return false;
  w = 0;
  int lines = 0;
  // The <= makes empty text count as one line and "a\n" as two, so a trailing newline adds height.
  for (size_t start = 0; start <= text.size(); ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    line_.assign(text.substr(start, end - start));
    std::erase(line_, kBreakMark);
    int lineW = 0, lineH = 0;
    if (!line_.empty() && TTF_SizeUTF8(face, line_.c_str(), &lineW, &lineH) == 0) w = std::max(w, lineW);
    start = end + 1;
  }
  h = lines * TTF_FontLineSkip(face);
  w += 2 * outlinePx;
  h += 2 * outlinePx;
  return true;
}

bool FontFaces::HasGlyph(const FontAsset* font, char32_t c) {
  TTF_Font* face = At(font, 16);
  return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
}

bool FontFaces::Size(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& w, int& h) {
  return Measure(font, pixelSize, text, outline ? OutlineFor(pixelSize) : 0, w, h);
}

bool FontFaces::InkRows(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& top,
                        int& bottom) {
  TTF_Font* face = At(font, pixelSize);
  if (!face) return false;
  const int ascent = TTF_FontAscent(face), skip = TTF_FontLineSkip(face);
  top = INT_MAX;
  bottom = 0;
  int line = 0;
  for (size_t at = 0; at < text.size();) {
    // One UTF-8 sequence (a stray byte stands for itself).
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = std::min<size_t>(lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4, text.size() - at);
    // The mask keeps the lead byte's payload bits: for C3 A9, length is 2, C3 & 1F gives 3, and 3
    // << 6 | 29 gives E9, "é".
    uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += length;
    if (c == '\n') ++line;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (c <= ' ' || TTF_GlyphMetrics32(face, c, &minX, &maxX, &minY, &maxY, &advance) != 0 || maxY <= minY) continue;
    // Metrics count upwards from the baseline while rows count downwards from the top of the text,
    // hence ascent minus maxY.
    top = std::min(top, line * skip + ascent - maxY);
    bottom = std::max(bottom, line * skip + ascent - minY);
  }
  if (top > bottom) top = bottom = 0;  // nothing inked
  // An outline adds its thickness above and below: at size 40 it is 3, so bottom grows by 6.
  if (outline) bottom += 2 * OutlineFor(pixelSize);
  return true;
}

bool FontFaces::Fits(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int boxW, int boxH) {
  int w = 0, h = 0;
  return Size(font, pixelSize, text, outline, w, h) && w <= boxW && h <= boxH;
}

int FontFaces::FitSize(const FontAsset* font, std::string_view text, bool outline, int minPx, int maxPx, int boxW,
                       int boxH) {
  minPx = std::max(1, minPx);
  maxPx = std::max(minPx, maxPx);
  auto fits = [&](int px) { return Fits(font, px, text, outline, boxW, boxH); };
  // Text grows with its size, so the sizes that fit are a prefix of [minPx, maxPx].
  int lo = minPx, hi = maxPx;
  // Also taken when the font cannot be opened.
  if (!fits(lo)) return minPx;
  while (lo < hi) {
    // Rounds up so that lo = mid always advances: with 10 and 11 left, mid is 11, whereas rounding
    // down would give 10 forever.
    const int mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

}  // namespace engine
