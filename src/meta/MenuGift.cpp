/*
 * Leads back to the home scene; back clicks the close button, so both ways out share one handler.
 */
#include "meta/MenuGift.h"

#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

void MenuGift::Start() {
  menuClose->AddListener([] { engine::SceneManager::LoadScene(scenes::Home); });
}

void MenuGift::Update() {
  if (!engine::Input::BackDown()) return;
  engine::Input::UseBack();
  menuClose->Click();
}
