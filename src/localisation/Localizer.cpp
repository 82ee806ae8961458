#include "localisation/Localizer.h"

#include <algorithm>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMesh.h"
#include "localisation/GameLanguage.h"

namespace {

constexpr std::string_view kFontFolder = "Fonts/";
constexpr float kSmallestReadableSize = 20;  // reference pixels: a label shrinks no further

// The asset name of a font as the language tables know it ("NotoSans-Bold SDF").
std::string_view FontName(const engine::FontAsset* font) {
  std::string_view name = font ? std::string_view(font->name) : std::string_view();
  if (name.starts_with(kFontFolder)) name.remove_prefix(kFontFolder.size());
  return name;
}

// The replacement font for a text drawn with `font` in the selected language, or nullptr when it
// keeps its font (no switch, or no such font among the game's resources).
const engine::FontAsset* ReplacementFont(const engine::FontAsset* font) {
  std::string name;
  if (!GameLanguage::TryGetFont(FontName(font), name)) return nullptr;
  return engine::Fonts::Find(std::string(kFontFolder) + name);
}

}  // namespace

Localizer& Localizer::AddTo(engine::TextLabel& label, bool numeric) {
  auto* localizer = label.gameObject()->AddComponent<Localizer>();
  localizer->IsNumeric = numeric;
  localizer->CopyRichTextMaterialProperties = true;
  if (!numeric && !label.enableAutoSizing) {
    label.enableAutoSizing = true;
    label.wordWrap = true;
    label.fontSizeMax = label.fontSize;
    label.fontSizeMin = std::min(label.fontSize, std::max(kSmallestReadableSize, label.fontSize * 0.4f));
  }
  return *localizer;
}

void Localizer::UseLanguageFont(engine::TextLabel& label) {
  if (const engine::FontAsset* font = ReplacementFont(label.font)) label.font = font;
}

void Localizer::LoadLocalizedText() {
  if (IsNumeric || GameLanguage::SelectedLanguage() == LanguageId::Unknown) return;
  const int forcedSize = GetForcedFontSize();

  std::string* text = nullptr;
  engine::TextLabel* label = nullptr;
  if (auto* mesh = gameObject()->GetComponent<engine::TextMesh>()) {
    if (const engine::FontAsset* font = ReplacementFont(mesh->font)) mesh->font = font;
    if (forcedSize > 0) mesh->fontSize = static_cast<float>(forcedSize);
    text = &mesh->text;
  } else if ((label = gameObject()->GetComponent<engine::TextLabel>())) {
    if (const engine::FontAsset* font = ReplacementFont(label->font)) {
      // The label's look lives on the label, so the new font draws with it as designed; a
      // prepared style replaces it, and is told which atlas it now serves.
      label->font = font;
      if (CopyRichTextMaterialProperties && AsianMaterialStyle) {
        AsianMaterialStyle->mainTexture = font->name;
        label->color = AsianMaterialStyle->faceColor;
        label->outline = AsianMaterialStyle->outline;
        label->outlineColor = AsianMaterialStyle->outlineColor;
      }
    }
    if (forcedSize > 0) {
      label->enableAutoSizing = false;
      label->fontSize = static_cast<float>(forcedSize);
    }
  } else {
    return;
  }

  if (originalText.empty()) originalText = label ? label->text() : *text;
  const std::string_view translated = GameLanguage::LocalizedText(originalText);
  if (translated.empty()) return;
  if (label) {
    label->SetText(std::string(translated));
  } else {
    text->assign(translated);
  }
}

int Localizer::GetForcedFontSize() const {
  int size = -1;
  switch (GameLanguage::SelectedLanguage()) {
    case LanguageId::English: return EnglishFontSize;
    case LanguageId::Spanish: size = SpanishFontSize; break;
    case LanguageId::ChineseSimplified: size = ChineseSimplFontSize; break;
    case LanguageId::ChineseTraditional: size = ChineseTradFontSize; break;
    case LanguageId::French: size = FrenchFontSize; break;
    case LanguageId::Japanese: size = JapaneseFontSize; break;
    case LanguageId::German: size = GermanFontSize; break;
    case LanguageId::Dutch: size = DutchFontSize; break;
    case LanguageId::Portuguese: size = PortugueseFontSize; break;
    case LanguageId::Italian: size = ItalianFontSize; break;
    case LanguageId::Korean: size = KoreanFontSize; break;
    case LanguageId::Russian: size = RussianFontSize; break;
    default: break;
  }
  return size > 0 ? size : -1;
}
