#include "content/WatchRun.h"

#include <optional>
#include <utility>

#include "content/Content.h"
#include "content/Widgets.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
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
  Block(root, "Strip", Shade(0.45f), kBottom, {0, 60}, {1920, 120});
  const std::string name = gWatched->name.empty() ? "?" : gWatched->name;
  // The name is the player's own text: it goes into the translated pattern, never through it.
  engine::TextLabel* line = Label(root, "WatchLine", "", kBottomLeft, {500, 60}, {900, 80}, 44,
                                  engine::TextAlign::Left, kWhite, true);
  line->SetText(GameLanguage::Format(GameLanguage::LocalizedText("Watching the run of {0}"), std::string_view(name)));
  auto* localizer = line->gameObject()->GetComponent<Localizer>();
  localizer->originalText = line->text();
  localizer->LoadLocalizedText();
  engine::Button* leave = MakeButton(root, "watchLeave", "btn_wide", kBottomRight, {-200, 60}, {320, 100}, "Leave", 44);
  leave->AddListener([] {
    engine::Time::SetStepsHeld(false);
    engine::SceneManager::LoadScene(scenes::Home);
  });
}

}  // namespace content
