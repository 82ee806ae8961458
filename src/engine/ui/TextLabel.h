#pragma once
// A line (or lines, split at '\n') of UI text in the element's rect, centred vertically.
// Sizes are reference pixels, scaled with the canvas. With auto sizing the text takes the
// largest size between fontSizeMin and fontSizeMax that fits the rect, so long translations
// still fit their buttons.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextAlign.h"

namespace engine {

class TextLabel : public ComponentBase<TextLabel> {
 public:
  void SetText(std::string text);
  const std::string& text() const { return text_; }

  const FontAsset* font = Fonts::Default();
  std::string fontMaterial;  // the look the game asked for by name; kept, not drawn differently
  float fontSize = 36;
  bool enableAutoSizing = false;
  float fontSizeMin = 18, fontSizeMax = 72;
  // A line too wide for the rect breaks onto the next (at spaces, or between the characters of
  // Chinese and Japanese) before auto sizing makes the text smaller. See LabelFit.
  bool wordWrap = false;
  Color color;
  TextAlign align = TextAlign::Center;
  bool outline = true;  // a dark rim that keeps the text readable over a bright sky
  Color outlineColor{0.05f, 0.05f, 0.1f, 1};

 private:
  friend class UiRenderer;
  // The pixel size auto sizing chose, remembered with what it depends on, so it is searched
  // again only when the text, font, rect or limits change.
  struct FittedSize {
    uint64_t textVersion = ~uint64_t{0};
    const FontAsset* font = nullptr;
    int fontRevision = -1;
    int boxW = -1, boxH = -1, minPx = -1, maxPx = -1;
    bool outline = false, wordWrap = false;
    int pixelSize = 0;
    std::string text;  // as drawn, with wrapping's line breaks
  };
  std::string text_;
  uint64_t textVersion_ = 0;  // bumped by every new text: a fitted size of the old one is stale
  mutable FittedSize fitted_;
};

}  // namespace engine
