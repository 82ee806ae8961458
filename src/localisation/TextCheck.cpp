#include "localisation/TextCheck.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "core/Economy.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextMeasure.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "localisation/UnicodeText.h"
#include "platform/GameServices.h"

namespace {

using L = LanguageId;

constexpr L kLanguages[] = {L::English, L::Spanish, L::ChineseSimplified, L::ChineseTraditional,
                            L::French,  L::Japanese, L::German,           L::Dutch,
                            L::Portuguese, L::Italian, L::Korean,         L::Russian};

// Texts the code writes into labels at run time, by the label's object name or the end of its
// path ("pauseGameOverBoard/Panel/Title"), either ending in '*' for a prefix, each as the code
// builds it with the widest number it can hold; and the texts the code shows that have no row
// (they appear in English in every language).
constexpr long long kWidestNumber = 2147483647;  // scores saturate here
std::string Text(std::string_view english) { return std::string(GameLanguage::LocalizedText(english)); }
std::string WithNumber(const char* english) { return GameLanguage::Format(Text(english), kWidestNumber); }
struct CodeText {
  const char* label;
  std::vector<std::string> (*texts)();
};
std::vector<std::string> One(std::string text) { return {std::move(text)}; }
const CodeText kCodeTexts[] = {
    {"BestScore", [] { return One(WithNumber("Best Score: {0}")); }},
    {"WorldScore", [] { return One(WithNumber("World score: {0}")); }},
    {"RunVerdict", [] { return std::vector{WithNumber("Your run {0}: verified"), WithNumber("Your run {0}: rejected")}; }},
    // The result boards' score line (right on a board's panel); the leaderboard's "Score" column
    // holds the number alone.
    {"Panel/Score", [] { return One(WithNumber("Score: {0}")); }},
    {"leaderboard/Dim/Panel/Rows/Score", [] { return One(std::to_string(kWidestNumber)); }},
    {"pauseGameOverBoard/Panel/Title", [] { return std::vector{Text("Pause"), Text("YOU WIN!"), Text("Progress")}; }},
    {"ReadyGo", [] { return One(Text("GO!")); }},
    {"GiftBoxName",
     [] {
       std::vector<std::string> names;
       for (const economy::GiftBoxKind& kind : economy::kGiftBoxes) names.push_back(Text(kind.name));
       return names;
     }},
    {"Message", [] { return std::vector{Text("Tap to Unlock"), Text("In Progress"), Text("Locked")}; }},
    {"OpenMessage", [] { return One(Text("OPEN")); }},
    // A level's state on the level map.
    {"LevelState",
     [] { return std::vector{Text("LOCKED"), Text("NEXT"), Text("REPLAY"), Text("START"), Text("Coming soon")}; }},
    // The shop's and the advert's messages: packs of lives and coins, or why nothing came.
    {"livesPack*", [] { return std::vector{Text("Not Enough Coin"), "+99 " + Text("Lives")}; }},
    {"giftPack*", [] { return One("+99 " + Text("Lives") + " \n +99999 " + Text("Gold Coin")); }},
    {"coinPack*", [] { return One("+99999 " + Text("Gold Coin")); }},
    {"AdMessage", [] { return std::vector{"+99999 " + Text("Gold Coin"), Text("AD not available, try later")}; }},
    {"RecordNotice",
     [] { return One(Text("Your progress cannot be saved right now. It is kept and saved as soon as possible.")); }},
    // The leaderboard's line of the player's own standing (and on the global tab, what became
    // of a run asked for to be watched).
    {"leaderboard/Dim/Panel/Rows/Best",
     [] {
       return std::vector{WithNumber("Best Score: {0}") + "   #" + std::to_string(kWidestNumber),
                          Text("No score of yours yet"), Text("Not signed in"),
                          WithNumber("World rank: #{0}") + "   " + WithNumber("Best Score: {0}"),
                          Text("No world rank yet"), Text("Fetching the run"), Text("This run could not be fetched"),
                          Text("This run is of a level this game has not"),
                          Text("This run was played on another version of the level")};
     }},
    // The player's own runs, each in whichever state the service has it.
    {"leaderboard/Dim/Panel/Rows/Runs/Run",
     [] {
       return std::vector{WithNumber("Your run {0}: verified"), WithNumber("Your run {0}: queued"),
                          WithNumber("Your run {0}: rejected"), WithNumber("Your run {0}: not sent yet"),
                          Text("No runs of yours yet")};
     }},
    {"leaderboard/Dim/Panel/Rows/Row",
     [] { return std::vector{Text("Fetching world scores"), Text("The score service cannot be reached")}; }},
    {"renameMessage",
     [] {
       return std::vector{Text("A name has 1 to 24 letters and no control characters"), Text("Saving the name"),
                          Text("The score service refused this name"), Text("The score service cannot be reached")};
     }},
};
// Whether the code writes its texts into the label at `path` ("Canvas/winnerBoard/Panel/Title").
bool Shows(const CodeText& code, std::string_view path) {
  const std::string_view pattern = code.label;
  const std::string_view name = path.substr(path.rfind('/') + 1);
  if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
  if (pattern.find('/') == std::string_view::npos) return name == pattern;
  return path == pattern || path.ends_with("/" + std::string(pattern));
}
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

// The path of an object in its scene, for the report ("winnerBoard/Panel/Title").
std::string PathOf(const engine::GameObject* object) {
  std::string path = object->name();
  for (const engine::GameObject* o = object->parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

engine::UiRect RectOf(const engine::GameObject& object, const TextCheck::Screen& screen) {
  const auto* rt = object.GetComponent<engine::RectTransform>();
  if (rt && !object.GetComponent<engine::Canvas>()) return rt->ScreenRect(screen.width, screen.height);
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// A rect grown by `by` on every side: edges are compared give or take the pixel rounding moves.
engine::UiRect Grown(const engine::UiRect& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
constexpr float kSlack = 1;

// The panel that holds an object: its nearest ancestor whose picture has a frame.
const engine::GameObject* PanelOf(const engine::GameObject& object) {
  for (const engine::GameObject* o = object.parent(); o; o = o->parent())
    if (const auto* image = o->GetComponent<engine::Image>(); image && image->frame > 0) return o;
  return nullptr;
}

// Why text drawn at `drawn` is not inside the frame of the label's panel (or on the screen, when
// no panel holds it); empty when it is.
std::string OutOfPanel(const engine::GameObject& label, const engine::UiRect& drawn, const TextCheck::Screen& screen) {
  if (const engine::GameObject* panel = PanelOf(label))
    return Grown(panel->GetComponent<engine::Image>()->InsideFrame(RectOf(*panel, screen)), kSlack).Holds(drawn)
               ? std::string()
               : "on the frame of " + PathOf(panel);
  const engine::UiRect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  return Grown(whole, kSlack).Holds(drawn) ? std::string() : "off the screen";
}

// The first visible picture at or under `object` that overlaps `drawn`, or nullptr.
const engine::GameObject* PictureOver(const engine::GameObject& object, const engine::UiRect& drawn,
                                      const TextCheck::Screen& screen) {
  if (!object.activeSelf() || object.GetComponent<engine::Canvas>()) return nullptr;
  const auto* image = object.GetComponent<engine::Image>();
  if (image && !image->sprite.empty() && Grown(drawn, -kSlack).Overlaps(image->DrawnRect(RectOf(object, screen)))) return &object;
  for (size_t i = 0; i < object.childCount(); ++i)
    if (const engine::GameObject* over = PictureOver(*object.GetChild(i), drawn, screen)) return over;
  return nullptr;
}

// Why text drawn at `drawn` is hidden: a picture drawn after the label (a later sibling of the
// label or of one of its ancestors below its panel) lies over it; empty when none does.
std::string Covered(const engine::GameObject& label, const engine::UiRect& drawn, const TextCheck::Screen& screen) {
  const engine::GameObject* panel = PanelOf(label);
  for (const engine::GameObject* node = &label; node->parent() && node != panel; node = node->parent()) {
    const engine::GameObject& parent = *node->parent();
    bool after = false;
    for (size_t i = 0; i < parent.childCount(); ++i) {
      const engine::GameObject* sibling = parent.GetChild(i);
      if (sibling == node) {
        after = true;
      } else if (after) {
        if (const engine::GameObject* over = PictureOver(*sibling, drawn, screen)) return "under " + PathOf(over);
      }
    }
  }
  return {};
}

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

  // A label's text on each screen, at the size the label draws it: inside its box, inside the
  // frame of the panel that holds it (the screen when none does), and under no picture drawn
  // after it. The caller arranges the scene for the screen's shape.
  void Fit(const engine::TextLabel& label, std::string_view text, const std::string& where,
           const TextCheck::Screen& screen) {
    const engine::GameObject* object = label.gameObject();
    const auto* rt = object->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = nullptr;
    for (const engine::GameObject* o = object; o && !canvas; o = o->parent()) canvas = o->GetComponent<engine::Canvas>();
    if (!rt || !canvas) return;
    const engine::UiRect box = rt->ScreenRect(screen.width, screen.height);
    const float scale = canvas->ScaleFactorFor(screen.width, screen.height);
    const int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    const engine::LabelFit fit = engine::FitLabel(measure_, label, text, boxW, boxH, scale);
    std::string problem;
    if (!fit.fits) {
      problem = "out of its box";
    } else {
      const engine::UiRect drawn = engine::DrawnTextRect(measure_, label, fit, box);
      problem = OutOfPanel(*object, drawn, screen);
      if (problem.empty()) problem = Covered(*object, drawn, screen);
    }
    if (problem.empty()) return;
    ++report_.overflow;
    report_.problems.push_back("overflow " + where + " '" + std::string(text) + "' on " +
                               std::to_string(screen.width) + "x" + std::to_string(screen.height) + ": " + problem);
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
    for (const CodeText& code : kCodeTexts)
      for (const std::string& text : code.texts()) check.Glyphs(tableFont, text);
    check.Glyphs(tableFont, CharacterSetOf(language));

    // Every label of every scene, as the scene shows it in this language.
    for (const std::string& name : scenes) {
      if (!engine::SceneManager::LoadNow(name)) continue;
      engine::Scene& scene = *engine::SceneManager::ActiveScene();
      scene.RunPendingStarts();  // the scene as it first shows: closed boards hidden
      // With what the services answer at once (the leaderboard's board) in it.
      for (int i = 0; i < 2; ++i) platform::GameServices::Instance().Poll();
      scene.RunPendingStarts();
      // What the build replaced (a view switched to, as the leaderboard's "Your runs") is gone by
      // the end of the first frame: only what stays is checked.
      scene.ProcessDestroyQueue();
      for (engine::Component* c : scene.ComponentsOfType<Localizer>()) static_cast<Localizer*>(c)->LoadLocalizedText();
      // Each screen shape with the scene arranged for it (a tall screen re-flows some rows).
      for (const TextCheck::Screen& screen : TextCheck::kScreens) {
        const bool first = &screen == &TextCheck::kScreens[0];
        engine::OrientationLayout::ApplyAll(scene, screen.width, screen.height);
        for (engine::Component* c : scene.ComponentsOfType<engine::TextLabel>()) {
          const auto& label = *static_cast<engine::TextLabel*>(c);
          const auto* localizer = label.gameObject()->GetComponent<Localizer>();
          const bool numeric = localizer && localizer->IsNumeric;
          const std::string path = PathOf(label.gameObject());
          const std::string where = name + ":" + path;
          std::vector<std::string> texts;
          if (!label.text().empty()) texts.push_back(label.text());
          for (const CodeText& code : kCodeTexts)
            if (Shows(code, path))
              for (std::string& text : code.texts()) texts.push_back(std::move(text));
          for (const std::string& text : texts) {
            if (first) check.Glyphs(label.font, text);
            if (!numeric) check.Fit(label, text, where, screen);
          }
        }
      }
    }
    reports.push_back(check.Finish());
  }
  engine::SceneManager::Unload();
  GameLanguage::SetSelectedLanguage(before);
  return reports;
}
