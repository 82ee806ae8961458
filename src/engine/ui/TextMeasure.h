#pragma once
// Text measured in the game's fonts without drawing it: what the font backend knows of a face
// (its glyphs, its family, the size of a text), for the checks that every text can be drawn and
// fits its label.
#include <string>
#include <string_view>

#include "engine/ui/FontAsset.h"

namespace engine {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Whether the face of `font` has a glyph for the character (false when it cannot be opened).
  virtual bool HasGlyph(const FontAsset* font, char32_t c) = 0;
  // The family name the face reports ("Noto Sans CJK JP"), empty when it cannot be opened.
  virtual std::string FamilyName(const FontAsset* font) = 0;
  // Whether `text` (lines split at '\n') at `pixelSize`, with the outline a label draws, fits
  // a box of boxW x boxH pixels.
  // The size in pixels of `text` (lines split at '\n') at `pixelSize` with the outline a label
  // draws; false when the face cannot be opened.
  virtual bool Size(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& w, int& h) = 0;
  // The rows, counted down from the top of that size's box, where the ink of the text's glyphs
  // begins and ends (the box holds each line's whole height, the ink only what is drawn).
  virtual bool InkRows(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& top,
                       int& bottom) = 0;
  virtual bool Fits(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int boxW,
                    int boxH) = 0;
  // The largest pixel size in [minPx, maxPx] at which the text fits the box (minPx when none).
  virtual int FitSize(const FontAsset* font, std::string_view text, bool outline, int minPx, int maxPx, int boxW,
                      int boxH) = 0;
};

}  // namespace engine
