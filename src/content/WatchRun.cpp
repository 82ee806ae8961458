#include "content/WatchRun.h"

#include <optional>
#include <utility>

#include "content/Content.h"
#include "content/Widgets.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientationLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "level/MenuGame.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "world/ZoneImport.h"

namespace content {

namespace {

std::optional<WatchedRun> gWatched;
bool gBackToBoard = false;
int gBoardLevel = 0, gBoardReturn = 0;

// Keeps the line out of the way of the level's big texts (the countdown, "GO!", the viewer's
// "Pause"), which stand where it does: the button out stays.
class WatchBanner : public engine::ComponentBase<WatchBanner> {
 public:
  engine::GameObject* strip = nullptr;
  engine::GameObject* line = nullptr;
  void Update() override {
    if (!readyGo_)
      if (engine::GameObject* o = gameObject()->scene()->Find("MenuGame"))
        if (auto* menu = o->GetComponent<MenuGame>(); menu && menu->tmReadyGo) readyGo_ = menu->tmReadyGo->gameObject();
    const bool hide = readyGo_ && readyGo_->activeInHierarchy();
    if (hide != hidden_) {
      hidden_ = hide;
      engine::Show(strip, !hide);
      engine::Show(line, !hide);
    }
  }

 private:
  engine::GameObject* readyGo_ = nullptr;
  bool hidden_ = false;
};

}  // namespace

bool CanWatch(const RunLog& log, std::string& why) {
  if (log.level < 1 || log.level > levels::kLevelCount || !levels::HasText(log.level)) {
    why = "This run is of a level this game has not";
    return false;
  }
  std::string text, error;
  if (!ReadLevelTextFile(LevelTextFileOf(log.level), text, error) || LevelHash(text) != log.levelHash) {
    why = "This run was played on another version of the level";
    return false;
  }
  return true;
}

void BeginWatching(WatchedRun run, bool backToBoard, int boardLevel) {
  EndWatching();
  auto& store = platform::PreferenceStore::Instance();
  store.Flush();
  // What the game saves while the run plays: the online service's queue and statuses (a run of
  // the player's may be verified meanwhile) and the sound settings the player may change.
  store.BeginScratch({"Online", std::string(keys::Music), std::string(keys::Sound)});
  store.SetInt(keys::LifeNumber, run.log.inputs.lives);  // the continues the run had
  LevelRun::SetReplay(run.log.inputs);
  platform::Log::Line("watching run " + run.runId + " of level " + std::to_string(run.log.level) + " by " + run.name);
  if (engine::Trace::Enabled()) engine::Trace::Event("watch begin " + run.runId);
  gWatched = std::move(run);
  gBackToBoard = backToBoard;
  gBoardLevel = boardLevel;
}

void EndWatching() {
  if (!gWatched) return;
  LevelRun::SetReplay(std::nullopt);
  engine::Time::SetStepsHeld(false);  // a watch left while held
  platform::PreferenceStore::Instance().EndScratch();
  if (engine::Trace::Enabled()) engine::Trace::Event("watch end " + gWatched->runId);
  gBoardReturn = gBackToBoard ? gBoardLevel : 0;
  gWatched.reset();
}

const WatchedRun* Watched() { return gWatched ? &*gWatched : nullptr; }

int TakeBoardReturn() { return std::exchange(gBoardReturn, 0); }

void AddWatchBanner(engine::Scene& scene) {
  if (!gWatched) return;
  using namespace widgets;
  engine::GameObject* root = scene.CreateObject("WatchBanner");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->fitInside = true;
  canvas->portraitReference = kPortraitReferenceHd;
  canvas->sortingOrder = 10;
  // Under the counters along the top (on a tall screen, under the progress bar too): the
  // character and the ground below stay in view.
  engine::Image* strip = Block(root, "Strip", Shade(0.45f), kTop, {0, -235}, {1920, 110});
  const std::string name = gWatched->name.empty() ? "?" : gWatched->name;
  // The name is the player's own text: it goes into the translated pattern, never through it.
  engine::TextLabel* line = Label(root, "WatchLine", "", kTopLeft, {540, -235}, {1000, 80}, 44,
                                  engine::TextAlign::Left, kWhite, true);
  line->enableAutoSizing = true;  // a long name in a long language: smaller, never past the button
  line->fontSizeMin = 34;
  line->fontSizeMax = 44;
  line->SetText(GameLanguage::Format(GameLanguage::LocalizedText("Watching the run of {0}"), std::string_view(name)));
  auto* localizer = line->gameObject()->GetComponent<Localizer>();
  localizer->originalText = line->text();
  localizer->LoadLocalizedText();
  engine::Button* leave = MakeButton(root, "watchLeave", "btn_wide", kTopRight, {-200, -235}, {320, 100}, "Leave", 44);
  auto* banner = root->AddComponent<WatchBanner>();
  banner->strip = strip->gameObject();
  banner->line = line->gameObject();
  root->AddComponent<engine::OrientationLayout>()->SetArrange([strip, line, leave](bool portrait) {
    using engine::RectTransform;
    auto* s = strip->gameObject()->GetComponent<RectTransform>();
    auto* l = line->gameObject()->GetComponent<RectTransform>();
    auto* b = leave->gameObject()->GetComponent<RectTransform>();
    // Tall: the line across the strip's top, the button under it on the right.
    s->anchoredPosition = portrait ? engine::Vector2{0, -410} : engine::Vector2{0, -235};
    s->sizeDelta = portrait ? engine::Vector2{1920, 200} : engine::Vector2{1920, 110};
    l->anchor = portrait ? kTop : kTopLeft;
    l->anchoredPosition = portrait ? engine::Vector2{0, -360} : engine::Vector2{540, -235};
    l->sizeDelta = portrait ? engine::Vector2{1040, 80} : engine::Vector2{1000, 80};
    b->anchoredPosition = portrait ? engine::Vector2{-200, -455} : engine::Vector2{-200, -235};
  });
  leave->AddListener([] {
    engine::Time::SetStepsHeld(false);
    engine::SceneManager::LoadScene(scenes::Home);
  });
}

}  // namespace content
