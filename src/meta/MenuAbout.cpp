#include "meta/MenuAbout.h"

#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

void MenuAbout::Start() {
  menuClose->AddListener([] { engine::SceneManager::LoadScene("Scene0"); });
  tmVersion->SetText(androidVersion);
}
