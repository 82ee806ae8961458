#include "content/LayoutCheck.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/CannedScores.h"
#include "content/Content.h"
#include "content/HouseAdvertScreen.h"
#include "content/LeaderboardScreen.h"
#include "core/GameState.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "level/MenuGame.h"
#include "meta/MenuOverlays.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/HouseAdvertService.h"
#include "platform/LocalLeaderboard.h"
#include "platform/PreferenceStore.h"
#include "platform/PurchaseService.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Scene;

platform::PreferenceStore& Store() { return platform::PreferenceStore::Instance(); }

// A returning player with something in every kind of gift slot: a box to unlock, one to wait
// for once that is started, one ready to open, and a free slot.
void ShowcaseRecord() {
  Store().DeleteAll();
  for (std::string_view key : {keys::InitialLife, keys::InitialAudio, keys::InitialRewardGiftBox, keys::Music, keys::Sound})
    Store().SetInt(key, 1);
  Store().SetInt(keys::LifeNumber, 3);
  Store().SetInt(keys::TotalCoin, 12345);
  Store().SetInt(keys::BestScore, 98765);
  const struct {
    int slot, box;
    const char* status;
  } slots[] = {{1, 1, "Unlock"}, {2, 2, "Unlock"}, {3, 3, "Open"}};
  for (const auto& s : slots) {
    Store().SetInt(keys::Slot(keys::SlotGift, s.slot), s.box);
    Store().SetString(keys::Slot(keys::SlotStatus, s.slot), s.status);
  }
}

class Walk {
 public:
  Walk(engine::TextMeasure& measure, engine::LayoutShape shape) : audit(measure, shape) {
    engine::Screen::SetSize(shape.width(), shape.height());
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.RunFrame();
  }
  Scene& scene() { return *engine::SceneManager::ActiveScene(); }
  GameObject* Find(std::string_view name) { return scene().Find(name); }
  void Click(std::string_view name) {
    if (GameObject* o = Find(name))
      if (auto* button = o->GetComponent<engine::Button>()) button->Click();
    Frames(1);
  }
  void Check(const std::string& where, std::string_view root = {}) {
    const GameObject* r = root.empty() ? nullptr : Find(root);
    if (!root.empty() && !r) return;
    audit.Check(scene(), where, r);
  }

  void Home() {
    ShowcaseRecord();
    if (!engine::SceneManager::LoadNow(std::string(scenes::Home))) return;
    Frames(1);  // signed in
    for (int64_t score : {4321, 98765})
      platform::GameServices::Instance().ReportScore(score, GPGSIds::leaderboard_high_score, [](bool) {});
    Frames(3);
    Check("Scene0");
    Click("btnUnlock1");  // a running timer, and a slot that waits for it
    Check("Scene0");
    auto& overlays = *Find("MenuHome")->GetComponent<MenuOverlays>();
    for (const MenuOverlays::Overlay& overlay : overlays.overlays) {  // the shop, the language list
      overlays.Open(overlay.overlay);
      Frames(1);
      Check("Scene0 " + overlay.overlay->name(), overlay.overlay->name());
      overlays.CloseAll();
    }
    OpenLeaderboardScreen(scene());
    Frames(2);
    Check("Scene0 leaderboard", "leaderboard");
    Click("leaderboardRuns");
    Frames(2);
    Check("Scene0 leaderboard runs", "leaderboard");
    Click("leaderboardRename");
    Frames(1);
    Check("Scene0 leaderboard rename", "renameBoard");
    Click("renameCancel");
    Click("leaderboardLocal");
    Frames(2);
    Check("Scene0 leaderboard local", "leaderboard");
    Click("leaderboardGlobal");
    Click("closeOverlay");
    Click("btnOpen3");
    Frames(1);
    Check("Scene0 reward", "slotOpenBoard");
    Click("slotOpen");

    platform::HouseAdvertService advert;
    TheHouseAdvertScreen().Begin(advert);
    TheHouseAdvertScreen().Update(platform::HouseAdvertService::kSeconds, true);
    Frames(1);
    Check("Scene0 advert", "HouseAdvert");
    TheHouseAdvertScreen().End();
    Frames(1);
  }

  void Level() {
    Store().SetInt(keys::LifeNumber, 3);
    if (!engine::SceneManager::LoadNow(std::string(scenes::FirstLevel))) return;
    Frames(30);
    Check("Scene1 ready");
    for (int i = 0; i < 600 && GameState::GameStateInstance->currentState != PlayState::Play; ++i) Frames(1);
    Frames(2);
    Check("Scene1");
    MenuGame& menu = *Find("MenuGame")->GetComponent<MenuGame>();
    menu.MenuPauseOrGameOver(PlayState::Pause);
    Frames(1);
    Check("Scene1 pause", "pauseGameOverBoard");
    for (int lives : {1, 0}) {
      menu.lifeNumber = lives;
      menu.MenuPauseOrGameOver(PlayState::GameOver);
      Frames(1);
      Check("Scene1 game over", "pauseGameOverBoard");
    }
    menu.MenuContinue();
    Frames(1);
    Check("Scene1 continue", "continueBoard");
    // The winner board stays up only while the level is won.
    GameState::GameStateInstance->currentState = PlayState::Winner;
    menu.MenuWinnerBoard();
    Frames(1);
    Check("Scene1 winner", "winnerBoard");
    // The result boards with a gift box won (its name under it), and with every slot taken.
    menu.currentScore = 500;
    menu.resetGiftBox = false;  // a level draws once: drawn again here for the check
    menu.GetGiftBox();
    Frames(1);
    Check("Scene1 winner with a gift", "winnerBoard");
    for (int slot = 1; slot <= keys::kSlotCount; ++slot)
      if (Store().GetInt(keys::Slot(keys::SlotGift, slot)) == 0) Store().SetInt(keys::Slot(keys::SlotGift, slot), 1);
    menu.currentScore = 500;
    menu.resetGiftBox = false;
    menu.GetGiftBox();
    Frames(1);
    Check("Scene1 winner, gift slots full", "winnerBoard");
  }

  engine::LayoutAudit audit;

 private:
  engine::Runtime runtime_;
};

}  // namespace

std::vector<engine::LayoutAudit> CheckLayout(engine::TextMeasure& measure) {
  const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
  // Fixed frames on a scripted clock, online, with a leaderboard of its own that holds scores
  // and a store that sells every pack.
  platform::Clock::UseScripted(*platform::DateTime::FromBinaryText("-8584556379000000000"));
  platform::Device::OverrideReachability(true);
  const auto scores = std::filesystem::temp_directory_path() / ("layout-scores-" + std::to_string(::getpid()) + ".sqlite");
  // The leaderboard's global tab as the widest board the score service can give fills it.
  UseCannedOnlineScores(std::make_unique<platform::LocalLeaderboard>(scores));
  platform::PurchaseService::Use(std::make_unique<platform::TestStore>());  // the shop with its packs

  std::vector<engine::LayoutAudit> audits;
  for (const engine::LayoutShape& shape : kLayoutShapes) {
    Walk walk(measure, shape);
    walk.Home();
    for (const std::string& name : SceneNames()) {
      if (name == scenes::Home || name == scenes::FirstLevel || !engine::SceneManager::LoadNow(name)) continue;
      // The loading scene moves on by itself: it is looked at while it is up.
      for (int i = 0; i < 2 && engine::SceneManager::ActiveSceneName() == name; ++i) walk.Frames(1);
      if (engine::SceneManager::ActiveSceneName() == name) walk.Check(name);
    }
    walk.Level();
    audits.push_back(walk.audit);
  }
  engine::SceneManager::Unload();
  platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>());
  platform::PurchaseService::Use(nullptr);
  std::filesystem::remove(scores);
  platform::Device::OverrideReachability(std::nullopt);
  platform::Clock::UseSystem();
  engine::Screen::SetSize(screenW, screenH);
  return audits;
}

}  // namespace content
