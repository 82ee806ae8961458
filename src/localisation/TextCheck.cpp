#include "localisation/TextCheck.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "localisation/UnicodeText.h"

namespace {

using L = LanguageId;

constexpr L kLanguages[] = {L::English, L::Spanish, L::ChineseSimplified, L::ChineseTraditional,
                            L::French,  L::Japanese, L::German,           L::Dutch,
                            L::Portuguese, L::Italian, L::Korean,         L::Russian};

// Texts the code writes into labels at run time, by the label's object name (or a prefix of it
// ending in '*'), each as the code builds it with the widest number it can hold; and the texts
// the code shows that have no row (they appear in English in every language).
constexpr long long kWidestNumber = 2147483647;  // scores saturate here
std::string Text(const char* english) { return std::string(GameLanguage::LocalizedText(english)); }
std::string WithNumber(const char* english) { return GameLanguage::Format(Text(english), kWidestNumber); }
struct CodeText {
  const char* label;
  std::string (*text)();
};
const CodeText kCodeTexts[] = {
    {"BestScore", [] { return WithNumber("Best Score: {0}"); }},
    {"Score", [] { return WithNumber("Score: {0}"); }},
    {"Title", [] { return Text("Pause"); }},
    {"Title", [] { return Text("YOU WIN!"); }},
    {"Title", [] { return Text("Progress"); }},
    {"ReadyGo", [] { return Text("GO!"); }},
    {"Message", [] { return Text("Tap to Unlock"); }},
    {"Message", [] { return Text("In Progress"); }},
    {"Message", [] { return Text("Locked"); }},
    {"OpenMessage", [] { return Text("OPEN"); }},
    // The shop's and the advert's messages: packs of lives and coins, or why nothing came.
    {"livesPack*", [] { return Text("Not Enough Coin"); }},
    {"livesPack*", [] { return "+99 " + Text("Lives"); }},
    {"giftPack*", [] { return "+99 " + Text("Lives") + " \n +99999 " + Text("Gold Coin"); }},
    {"coinPack*", [] { return "+99999 " + Text("Gold Coin"); }},
    {"AdMessage", [] { return "+99999 " + Text("Gold Coin"); }},
    {"AdMessage", [] { return Text("AD not available, try later"); }},
};
bool Shows(const CodeText& code, std::string_view labelName) {
  const std::string_view pattern = code.label;
  return pattern.ends_with('*') ? labelName.starts_with(pattern.substr(0, pattern.size() - 1)) : labelName == pattern;
}
// Texts that only code draws, on screens built at run time (the shop's messages, the leaderboard).
constexpr const char* kCodeOnlyTexts[] = {"Lives",         "AD not available, try later", "Leaderboard",
                                          "No scores yet", "Not signed in",               "No score of yours yet"};

// The region a CJK language's face must be of: Japanese never in a Chinese face, Traditional
// Chinese never in a Simplified one.
std::string_view RegionOf(L language) {
  switch (language) {
    case L::Japanese: return "JP";
    case L::Korean: return "KR";
    case L::ChineseSimplified: return "SC";
    case L::ChineseTraditional: return "TC";
    default: return {};
  }
}

// The character-set file that lists what the font of a language must draw.
std::string CharacterSetOf(L language) {
  const std::string_view family = RegionOf(language).empty() && language != L::Russian ? "EnglishAndCatchAll"
                                                                                        : LanguageName(language);
  std::ifstream in(engine::AssetPath("translations/_GeneratedCharacterSet" + std::string(family) + ".txt"),
                   std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

// The region of the language whose own name (the default table's "ENGLISH" row) `text` is.
std::string_view RegionOfOwnName(std::string_view text) {
  const TextRow* row = GameLanguage::GetDefaultLocalizedTexts().Find("ENGLISH");
  if (row)
    for (const auto& [language, name] : *row)
      if (name == text) return RegionOf(language);
  return {};
}

bool IsCjk(char32_t c) { return c >= 0x2E80 && c != 0xFFFD; }

class LanguageCheck {
 public:
  LanguageCheck(engine::TextMeasure& measure, L language) : measure_(measure) {
    report_.language = language;
    region_ = RegionOf(language);
  }

  // Every character of the text in the font it is drawn with.
  void Glyphs(const engine::FontAsset* font, std::string_view text) {
    checked_.insert(std::string(text));
    if (!drawn_.emplace(std::string(text), font).second) return;  // this text in this font: done
    // A language's own name on the language list is drawn in that language's face whatever the
    // selected language is.
    const std::string family = measure_.FamilyName(font);
    const std::string_view ownRegion = RegionOfOwnName(text);
    const bool rightFace =
        region_.empty() || family.ends_with(region_) || (!ownRegion.empty() && family.ends_with(ownRegion));
    for (char32_t c : unicode::Decode(text)) {
      if (c < 0x20) continue;  // line breaks
      if ((measure_.HasGlyph(font, c) && (rightFace || !IsCjk(c))) || !missing_.emplace(font->name, c).second) continue;
      ++report_.missingGlyphs;
      std::string glyph;
      unicode::Append(glyph, c);
      report_.problems.push_back("missing glyph '" + glyph + "' in '" + std::string(text) + "' (" + font->name +
                                 (rightFace ? "" : ", a face not of region " + std::string(region_)) + ")");
    }
  }

  // A label's text in its box on each screen, at the size the label draws it.
  void Fit(const engine::TextLabel& label, std::string_view text, const std::string& where) {
    const engine::GameObject* object = label.gameObject();
    const auto* rt = object->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = nullptr;
    for (const engine::GameObject* o = object; o && !canvas; o = o->parent()) canvas = o->GetComponent<engine::Canvas>();
    if (!rt || !canvas) return;
    for (const TextCheck::Screen& screen : TextCheck::kScreens) {
      const engine::UiRect box = rt->ScreenRect(screen.width, screen.height);
      const float scale = canvas->ScaleFactorFor(screen.width, screen.height);
      const int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
      if (engine::FitLabel(measure_, label, text, boxW, boxH, scale).fits) continue;
      ++report_.overflow;
      report_.problems.push_back("overflow " + where + " '" + std::string(text) + "' on " +
                                 std::to_string(screen.width) + "x" + std::to_string(screen.height));
    }
  }

  TextCheckReport Finish() {
    report_.texts = static_cast<int>(checked_.size());
    return std::move(report_);
  }

 private:
  engine::TextMeasure& measure_;
  TextCheckReport report_;
  std::string_view region_;
  std::set<std::string> checked_;
  std::set<std::pair<std::string, const engine::FontAsset*>> drawn_;
  std::set<std::pair<std::string, char32_t>> missing_;
};

// The path of an object in its scene, for the report ("winnerBoard/Panel/Title").
std::string PathOf(const engine::GameObject* object) {
  std::string path = object->name();
  for (const engine::GameObject* o = object->parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

}  // namespace

std::string TextCheckReport::Line() const {
  return "language=" + std::string(LanguageName(language)) + " texts=" + std::to_string(texts) +
         " missing_glyphs=" + std::to_string(missingGlyphs) + " overflow=" + std::to_string(overflow);
}

std::vector<TextCheckReport> TextCheck::Run(engine::TextMeasure& measure, const std::vector<std::string>& scenes) {
  const L before = GameLanguage::SelectedLanguage();
  std::vector<TextCheckReport> reports;
  for (L language : kLanguages) {
    GameLanguage::SetSelectedLanguage(language);
    LanguageCheck check(measure, language);

    // The table and the code's own texts, in the font the base font becomes in this language.
    std::string fontName(GameLanguage::font_NotoSansSDF);
    GameLanguage::TryGetFont(GameLanguage::font_NotoSansSDF, fontName);
    const engine::FontAsset* tableFont = engine::Fonts::Load("Fonts/" + fontName);
    const TextTable& table = GameLanguage::localizedTexts();
    for (size_t i = 0; i < table.size(); ++i) check.Glyphs(tableFont, GameLanguage::LocalizedText(table.At(i).key));
    for (const CodeText& code : kCodeTexts) check.Glyphs(tableFont, code.text());
    for (const char* english : kCodeOnlyTexts) check.Glyphs(tableFont, GameLanguage::LocalizedText(english));
    check.Glyphs(tableFont, CharacterSetOf(language));

    // Every label of every scene, as the scene shows it in this language.
    for (const std::string& name : scenes) {
      if (!engine::SceneManager::LoadNow(name)) continue;
      engine::Scene& scene = *engine::SceneManager::ActiveScene();
      for (engine::Component* c : scene.ComponentsOfType<Localizer>()) static_cast<Localizer*>(c)->LoadLocalizedText();
      for (engine::Component* c : scene.ComponentsOfType<engine::TextLabel>()) {
        const auto& label = *static_cast<engine::TextLabel*>(c);
        const auto* localizer = label.gameObject()->GetComponent<Localizer>();
        const bool numeric = localizer && localizer->IsNumeric;
        const std::string where = name + ":" + PathOf(label.gameObject());
        std::vector<std::string> texts;
        if (!label.text().empty()) texts.push_back(label.text());
        for (const CodeText& code : kCodeTexts)
          if (Shows(code, label.gameObject()->name())) texts.push_back(code.text());
        for (const std::string& text : texts) {
          check.Glyphs(label.font, text);
          if (!numeric) check.Fit(label, text, where);
        }
      }
    }
    reports.push_back(check.Finish());
  }
  engine::SceneManager::Unload();
  GameLanguage::SetSelectedLanguage(before);
  return reports;
}
