/*
 * Builds the start scene and keeps its counters, messages and buttons in step with the stored
 * player record. BuildScene0 creates the HomeScreen component first, then the widgets, and hands
 * the component pointers to those it must drive. Start connects the buttons, and Update copies the
 * record onto the widgets every frame. The two halves share only those pointers and the preference
 * store, so playButton has to be assigned before Start runs.
 */
#include "content/HomeScreen.h"

#include "content/RecordNotice.h"

#include <string>
#include <string_view>

#include "core/PlayerRecord.h"
#include "content/UiNode.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "platform/GameServices.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

void HomeScreen::Awake() { RunHomeFirstRunSetup(); }

// Start and Update use playButton without a null test, so it is required, while the labels and
// leaderboardButton may be left null.
void HomeScreen::Start() {
  playButton->AddListener([] {
    // Stored before the load so that the number is already 1 when Scene1 comes up. Each press
    // overwrites whatever level was stored. Lives are not tested here: the listener relies on
    // Update to keep the button disabled when none are left.
    platform::PreferenceStore::Instance().SetInt(keys::LevelNumber, 1);
    engine::SceneManager::LoadScene("Scene1");
  });
  auto& services = platform::GameServices::Instance();
  services.Activate();
  // Sign-in is requested only when there is no session yet. Its result is only logged, so the rest
  // of the screen works the same whether it succeeds or fails.
  if (!services.IsAuthenticated())
    services.Authenticate([](bool ok) { platform::Log::Line(ok ? "signed in to game services" : "game services sign-in failed"); });
  if (leaderboardButton) leaderboardButton->AddListener([] { platform::GameServices::Instance().ShowLeaderboardUI(); });
}

void HomeScreen::Update() {
  // The record is read every frame: a life bought or won elsewhere shows at once.
  auto& store = platform::PreferenceStore::Instance();
  const int lives = store.GetInt(keys::LifeNumber);
  auto set = [](engine::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);  // an unchanged text costs nothing
  };
  set(tmLives, std::to_string(lives));
  set(tmCoins, std::to_string(store.GetInt(keys::TotalCoin)));
  set(tmBestScore, GameLanguage::Format(GameLanguage::LocalizedText("Best Score: {0}"), store.GetInt(keys::BestScore)));
  // The button and the message use opposite tests of the same value: 1 life enables play and hides
  // the message, while 0 or a negative count does the reverse.
  playButton->interactable = lives > 0;
  if (tmNoLives) tmNoLives->gameObject()->SetActive(lives <= 0);
}

namespace content {

namespace {


// A label whose designed text is its English key (it translates itself), or with `numeric` a
// number the screen sets.
engine::TextLabel* Text(engine::GameObject* parent, const char* name, std::string_view text, engine::Vector2 pos,
                        engine::Vector2 size, float fontSize, engine::Color color = {1, 1, 1, 1}, bool numeric = false) {
  auto* label = UiNode(parent, name, {0.5f, 0.5f}, pos, size)->AddComponent<engine::TextLabel>();
  label->SetText(std::string(text));
  label->fontSize = fontSize;
  label->color = color;
  // Attached after SetText, so the English key is already on the label by then.
  Localizer::AddTo(*label, numeric);
  return label;
}

// The sprite name also serves as the node's name.
void Icon(engine::GameObject* parent, const char* sprite, engine::Vector2 pos) {
  UiNode(parent, sprite, {0.5f, 0.5f}, pos, {110, 110})->AddComponent<engine::Image>()->sprite = sprite;
}

}  // namespace

void BuildScene0(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->backgroundSprite = "sky";

  engine::GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->fitInside = true;
  AddRecordNotice(canvas);
  // Created before the widgets because the lines below store their pointers in it.
  auto* home = scene.CreateObject("HomeScreen")->AddComponent<HomeScreen>();

  Text(canvas, "Title", "Roll & Jump", {0, 300}, {1400, 200}, 150, {1.0f, 0.84f, 0.25f, 1});
  Icon(canvas, "ui_life", {-300, 80});
  home->tmLives = Text(canvas, "Lives", "0", {-180, 80}, {160, 100}, 72, {1, 1, 1, 1}, true);
  Icon(canvas, "ui_coin", {120, 80});
  home->tmCoins = Text(canvas, "Coins", "0", {260, 80}, {220, 100}, 72, {1, 1, 1, 1}, true);
  home->tmBestScore = Text(canvas, "BestScore", "", {0, -40}, {1000, 90}, 54);

  engine::GameObject* play = UiNode(canvas, "playButton", {0.5f, 0.5f}, {0, -220}, {520, 170});
  play->AddComponent<engine::Image>()->sprite = "btn_wide";
  home->playButton = play->AddComponent<engine::Button>();
  // A child of the button's node, so its position is relative to the button, not the canvas.
  Text(play, "Caption", "START", {0, 8}, {440, 120}, 72);
  engine::GameObject* scores = UiNode(canvas, "leaderboardButton", {1, 0}, {-230, 110}, {380, 130});
  scores->AddComponent<engine::Image>()->sprite = "btn_wide";
  home->leaderboardButton = scores->AddComponent<engine::Button>();
  Text(scores, "Caption", "Leaderboard", {0, 6}, {320, 90}, 48);
  home->tmNoLives = Text(canvas, "NoLives", "Use COIN to get more LIFE to PLAY", {0, -370}, {900, 80}, 48);

  // The character waits on a strip of ground below the menu.
  for (int i = -2; i <= 2; ++i) {
    engine::GameObject* tile = scene.CreateObject("Ground");
    // Five tiles 9 wide, centred at x = -18, -9, 0, 9 and 18, meet edge to edge and cover -22.5 to
    // 22.5. Changing the width means changing this step too.
    tile->transform.SetPosition({9.0f * static_cast<float>(i), -3.6f, 0});
    auto* art = tile->AddComponent<engine::SpriteRenderer>();
    art->sprite = "tile_ground";
    art->size = {9, 1.6f};
    // Pivoting on the top edge makes y = -3.6 the ground's surface, with the 1.6 of height hanging
    // below it.
    art->pivot = {0.5f, 1.0f};
  }
  engine::GameObject* hero = scene.CreateObject("Hero");
  hero->transform.SetPosition({-5, -3.0f, 0});
  auto* heroArt = hero->AddComponent<engine::SpriteRenderer>();
  heroArt->sprite = "player";
  heroArt->size = {1.2f, 1.2f};
  heroArt->sortingOrder = 5;
}

}  // namespace content
