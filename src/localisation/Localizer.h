#pragma once
// Sits beside a text on a scene object and translates it into the selected language by itself,
// once, before the object's first frame: it switches the text to the language's font where the
// base font lacks its letters, forces the language's font size when one is set, and replaces the
// designed English text (its key) with the translation — in that order, font, size, text.
//
// A plain text mesh (TextMesh) on the object is used if there is one, else a text label
// (TextLabel); an object with neither is left alone. Labels showing a number set by code are
// marked IsNumeric and never touched.
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "localisation/LanguageId.h"

namespace engine {
class TextLabel;
}

// A prepared look for labels drawn with a replacement font: face colour and outline, and the
// atlas (font) it was last given.
struct TextMaterialStyle {
  engine::Color faceColor;
  bool outline = true;
  engine::Color outlineColor{0.05f, 0.05f, 0.1f, 1};
  std::string mainTexture;
};

class Localizer : public engine::ComponentBase<Localizer> {
 public:
  bool IsNumeric = false;
  // On a font switch, keep the designed look (colours, outline) on the new font, or give it
  // AsianMaterialStyle when that is set.
  bool CopyRichTextMaterialProperties = false;
  TextMaterialStyle* AsianMaterialStyle = nullptr;  // shared by the labels that use it
  LanguageId debugLanguage = LanguageId::Unknown;   // no operation reads these two
  LanguageId DebugLanguage = LanguageId::Unknown;
  // Font size forced in each language; zero or less keeps the designed size.
  int EnglishFontSize = -1;
  int SpanishFontSize = -1;
  int ChineseSimplFontSize = -1;
  int ChineseTradFontSize = -1;
  int FrenchFontSize = -1;
  int JapaneseFontSize = -1;
  int GermanFontSize = -1;
  int DutchFontSize = -1;
  int PortugueseFontSize = -1;
  int ItalianFontSize = -1;
  int KoreanFontSize = -1;
  int RussianFontSize = -1;
  // The English key: the text as designed, taken at the first localisation unless preset.
  std::string originalText;

  // Puts a Localizer beside a label built in code, its designed text being its English key. The
  // label keeps its designed look on a replacement font, and when a translation is longer than
  // its box it wraps onto more lines and shrinks to fit (never growing past its designed size,
  // never below a readable size). `numeric`
  // marks a label whose text is a number set by code.
  static Localizer& AddTo(engine::TextLabel& label, bool numeric = false);
  // Draws a label whose text the code has already translated (a number with its unit) in the
  // selected language's font; its text stays as it is.
  static void UseLanguageFont(engine::TextLabel& label);

  void Start() override { LoadLocalizedText(); }
  // Localises the text now, always from originalText (never from a text already translated).
  void LoadLocalizedText();
  // The size forced in the selected language, or -1 (or the English field as set) for none.
  int GetForcedFontSize() const;
};
