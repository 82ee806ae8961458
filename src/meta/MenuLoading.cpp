#include "meta/MenuLoading.h"

#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "platform/PreferenceStore.h"

void MenuLoading::Start() {
  levelNumber = platform::PreferenceStore::Instance().GetInt(keys::LevelNumber);
  ticket_.Ask(levelNumber, [this] { Open(); });
}

void MenuLoading::Update() {
  // The level is on its way and cannot be called back: a back now (the browser's included, which
  // would leave the page) is taken and waits for nothing; in the level, back pauses.
  if (engine::Input::BackDown()) engine::Input::UseBack();
  ticket_.Poll();
}

void MenuLoading::Open() {
  if (opened_) return;
  opened_ = true;
  // A number with no level scene ("Scene-1", "Scene7") is sent home by the scene manager.
  engine::SceneManager::LoadScene(scenes::Level(levelNumber));
}
