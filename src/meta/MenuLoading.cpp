#include "meta/MenuLoading.h"

#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "platform/PreferenceStore.h"

void MenuLoading::Start() {
  levelNumber = platform::PreferenceStore::Instance().GetInt(keys::LevelNumber);
  ticket_.Ask(levelNumber, [this] { Open(); });
}

void MenuLoading::Open() {
  if (opened_) return;
  opened_ = true;
  // A number with no level scene ("Scene-1", "Scene7") is sent home by the scene manager.
  engine::SceneManager::LoadScene(scenes::Level(levelNumber));
}
