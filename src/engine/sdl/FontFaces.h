#pragma once
// The open font files (SDL_ttf), one per FontAsset whatever the size: a face is set to the size
// asked for each time it is used, which is only when text is measured or drawn anew.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontAsset.h"
#include "engine/ui/TextMeasure.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontFaces : public TextMeasure {
 public:
  FontFaces();  // starts SDL_ttf (counted, so other users of it are unaffected)
  ~FontFaces() override;
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The face of `font` at `pixelSize` with no outline, or nullptr when it cannot be opened
  // (logged once per font).
  TTF_Font* At(const FontAsset* font, int pixelSize);
  // The family name the face reports ("Noto Sans CJK SC"), empty when it cannot be opened.
  std::string FamilyName(const FontAsset* font) override;
  bool HasGlyph(const FontAsset* font, char32_t c) override;
  bool Size(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& w, int& h) override;
  bool InkRows(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int& top,
               int& bottom) override;
  bool Fits(const FontAsset* font, int pixelSize, std::string_view text, bool outline, int boxW, int boxH) override;
  // Size in pixels of `text` (lines split at '\n', break marks not drawn) drawn with an outline
  // of `outlinePx`.
  bool Measure(const FontAsset* font, int pixelSize, std::string_view text, int outlinePx, int& w, int& h);
  // The largest pixel size in [minPx, maxPx] at which the text fits boxW x boxH (minPx when none).
  int FitSize(const FontAsset* font, std::string_view text, bool outline, int minPx, int maxPx, int boxW,
              int boxH) override;

  // Outline thickness that reads well at a pixel size.
  static int OutlineFor(int pixelSize) { return pixelSize < 24 ? 1 : (pixelSize + 8) / 16; }

 private:
  struct Open {
    const FontAsset* asset;
    std::string file;  // what was opened, in case the asset was pointed at another file
    int faceIndex;
    TTF_Font* font;    // nullptr: failed to open, not retried
    int pixelSize;
  };
  std::vector<Open> open_;
  std::string line_;  // scratch for measuring one line
};

}  // namespace engine
