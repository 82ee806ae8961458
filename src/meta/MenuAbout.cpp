/*
 * Shows the version text and leads back to the home scene; back clicks the close button, so both
 * ways share one handler.
 */
#include "meta/MenuAbout.h"

#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

void MenuAbout::Start() {
  menuClose->AddListener([] { engine::SceneManager::LoadScene(scenes::Home); });
  tmVersion->SetText(androidVersion);
}

void MenuAbout::Update() {
  if (!engine::Input::BackDown()) return;
  engine::Input::UseBack();
  menuClose->Click();
}
