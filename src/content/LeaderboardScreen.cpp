#include "content/LeaderboardScreen.h"

#include <string>
#include <vector>

#include "content/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"

namespace {

constexpr const char* kScreenName = "leaderboard";
using content::kGold;
using content::kInk;


engine::TextLabel* Line(engine::GameObject* panel, const char* name, const std::string& text, float y, float size,
          engine::Color color = kInk, engine::TextAlign align = engine::TextAlign::Left, float x = 0,
          float width = 820, bool outline = false) {
  auto* label =
      content::widgets::Node(panel, name, {0.5f, 0.5f}, {x, y}, {width, size * 1.5f})->AddComponent<engine::TextLabel>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->align = align;
  label->outline = outline;
  // The screen opens during a frame: the label takes its language's font before it is drawn.
  Localizer::AddTo(*label).LoadLocalizedText();
  return label;
}

}  // namespace

void LeaderboardScreen::Start() {
  closeButton->AddListener([this] {
    if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " close");
    engine::Destroy(gameObject());
  });
}

void LeaderboardScreen::Update() {
  if (engine::Input::BackDown()) closeButton->Click();
}

namespace content {

void OpenLeaderboardScreen(engine::Scene& scene) {
  if (scene.Find(kScreenName)) return;
  engine::GameObject* root = scene.CreateObject(kScreenName);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->fitInside = true;
  canvas->portraitReference = content::widgets::kPortraitReferenceHd;
  canvas->sortingOrder = 100;
  canvas->blocksPressesBelow = true;
  auto* screen = root->AddComponent<LeaderboardScreen>();

  engine::GameObject* dim = widgets::Node(root, "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0});
  dim->GetComponent<engine::RectTransform>()->stretch = true;
  dim->AddComponent<engine::Image>()->color = Shade(0.6f);
  // The panel's art fills its rect, frame and all, as every board's does: the lines below are
  // placed inside that frame.
  auto* art = widgets::Picture(dim, "Panel", "panel", {0.5f, 0.5f}, {0, 0}, {1000, 900});
  art->preserveAspect = false;
  art->frame = widgets::kPanelArtFrame;
  engine::GameObject* panel = art->gameObject();
  Line(panel, "Title", std::string(GameLanguage::LocalizedText("Leaderboard")), 318, 64, kGold,
       engine::TextAlign::Center, 0, 820, true);

  // Read once when the screen opens: the scores cannot change while it is up.
  auto* board = dynamic_cast<platform::LocalLeaderboard*>(&platform::GameServices::Instance());
  const std::string player = platform::GameServices::Instance().LocalUserName();
  const auto top = board ? board->TopScores(GPGSIds::leaderboard_high_score, 10)
                         : std::vector<platform::LocalLeaderboard::Score>{};
  float y = 250;
  int rank = 0;
  using engine::TextAlign;
  for (const auto& s : top) {
    // Columns: rank, score (right-aligned, so the digits line up), player, date. The player's
    // own scores stand out in red.
    const engine::Color ink = s.player == player ? content::kHighlight : kInk;
    Line(panel, "Rank", std::to_string(++rank) + ".", y, 36, ink, TextAlign::Right, -370, 80);
    Line(panel, "Score", std::to_string(s.score), y, 36, ink, TextAlign::Right, -225, 190);
    Line(panel, "Player", s.player, y, 36, ink, TextAlign::Left, -20, 190);
    Line(panel, "Date", platform::LocalLeaderboard::LocalTimeText(s.reportedUtc), y, 36, ink, TextAlign::Left, 255, 340);
    y -= 52;
  }
  if (top.empty())
    Line(panel, "Row", std::string(GameLanguage::LocalizedText("No scores yet")), 150, 44, kInk, engine::TextAlign::Center);
  // The player's best is a look-up; the rank under it is counted over the next frames, away
  // from this one, and shown when it is ready.
  const bool signedIn = board && !player.empty();
  engine::TextLabel* bestLine =
      Line(panel, "Best", signedIn ? std::string() : std::string(GameLanguage::LocalizedText("Not signed in")), -300,
           44, kInk, engine::TextAlign::Center);
  if (signedIn) {
    board->RequestStanding(GPGSIds::leaderboard_high_score, player,
                           [line = bestLine, alive = screen->alive](
                               std::optional<platform::LocalLeaderboard::Standing> standing) {
                             if (!*alive) return;  // closed before the count was done
                             line->SetText(
                                 standing ? GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"),
                                                                 standing->best.score) +
                                                "   #" + std::to_string(standing->rank)
                                          : std::string(GameLanguage::LocalizedText("No score of yours yet")));
                             auto* localizer = line->gameObject()->GetComponent<Localizer>();
                             localizer->originalText = line->text();
                             localizer->LoadLocalizedText();
                           });
  }

  // In the panel's corner, as on every other board.
  screen->closeButton = widgets::MakeButton(panel, "closeOverlay", "btn_close", widgets::kTopRight, {-80, -80}, {120, 120});
  if (engine::Trace::Enabled()) engine::Trace::Event(std::string("board ") + kScreenName + " open");
}

}  // namespace content
