/*
 * Saves run logs as levels finish, and takes a saved one through a replay. A log from a file is
 * checked by ReadReplay before BeginReplay starts it, because recorded inputs fit only the level
 * text they were played on. While the level runs, ReplayPlayedThrough looks for the end in the
 * shared game state, the active scene and the step count of LevelRun.
 */
#include "app/RunLogFiles.h"

#include "core/GameState.h"
#include "core/LevelRun.h"
#include "content/WatchRun.h"
#include "core/SceneNames.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "level/MenuGame.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "replay/Replay.h"
#include "world/ZoneImport.h"

namespace app {

namespace {
constexpr size_t kMaxRunLogBytes = 8 << 20;  // two hours of a tap every step fit well inside
}

void WriteRunLogsTo(const std::string& file) {
  // The callback outlives this call, so it holds its own copy of the file name. Each finished
  // level replaces the file, which leaves the last log in it.
  LevelRun::SetOnFinished([file](const RunLog& log) {
    std::string why;
    if (platform::ReplaceFile(file, RunLogToJson(log), why))
      platform::Log::Line("run log of level " + std::to_string(log.level) + " written to " + file);
    else
      platform::Log::Line("run log not written to " + file + ": " + why);
  });
}

bool ReadReplay(const std::string& file, const std::string& ownLevelFile, RunLog& log, std::string& error) {
  std::string text, why;
  if (!platform::ReadRegularFile(file, kMaxRunLogBytes, text, why)) {
    error = "cannot read the run log '" + file + "': " + why;
    return false;
  }
  if (!RunLogFromJson(text, log, why)) {
    error = "the run log '" + file + "' is not a run log: " + why;
    return false;
  }
  std::string hash;
  // The expected hash comes from the game's known levels, or from the given level file when there
  // is one. An empty hash stands for a level number the game does not know.
  if (ownLevelFile.empty()) {
    hash = replay::KnownLevelHash(log.level).value_or("");
    if (hash.empty()) {
      error = "the run log '" + file + "' is of level " + std::to_string(log.level) + ", which this game has not";
      return false;
    }
  } else {
    std::string level;
    if (!ReadLevelTextFile(ownLevelFile, level, why)) {
      error = "cannot read the level text '" + ownLevelFile + "': " + why;
      return false;
    }
    hash = LevelHash(level);
  }
  if (hash != log.levelHash) {
    error = "the run log '" + file + "' was played on another text of level " + std::to_string(log.level);
    return false;
  }
  return true;
}

std::string BeginReplay(const RunLog& log, const std::string& runId, const std::string& name) {
  // Watching a run earns nothing and costs nothing: the record stays as it is on disk, and is
  // the game's own again once the level is left.
  content::BeginWatching({runId, name, log}, /*backToBoard=*/false);
  return scenes::Level(log.level);
}

bool ReplayPlayedThrough(const RunLog& log) {
  const GameState* state = GameState::GameStateInstance;
  const engine::Scene* scene = engine::SceneManager::ActiveScene();
  const engine::GameObject* menuObject = scene ? scene->Find("MenuGame") : nullptr;
  const MenuGame* menu = menuObject ? menuObject->GetComponent<MenuGame>() : nullptr;
  // Without a game state or a menu in the active scene there is nothing to judge, so the replay
  // counts as not ended.
  if (!state || !menu) return false;
  const PlayState s = state->currentState;
  const bool over = s == PlayState::Winner || s == PlayState::GameOver;
  // With 3000 recorded steps, step 2999 is still running and step 3000 is the end; a win or a game
  // over ends it sooner.
  if (!over && LevelRun::Steps() < log.inputs.steps) return false;
  engine::Trace::Event("replay end score=" + std::to_string(menu->RunScore()) + " steps=" + std::to_string(LevelRun::Steps()));
  return true;
}

}  // namespace app
