#include "content/Content.h"

#include "content/HomeScene.h"
#include "content/HouseAdvertScreen.h"
#include "content/LeaderboardScreen.h"
#include "content/MenuScenes.h"
#include "content/Scene1.h"
#include "content/Templates.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/ui/Button.h"
#include "platform/HouseAdvertService.h"
#include "platform/LocalLeaderboard.h"

namespace content {

namespace {
ContentOptions gOptions;
}

void RegisterContent(const ContentOptions& options) {
  gOptions = options;
  RegisterTemplates();
  platform::LocalLeaderboard::showScreen = [] {
    if (engine::Scene* scene = engine::SceneManager::ActiveScene()) OpenLeaderboardScreen(*scene);
  };
  engine::SceneManager::Register("Scene0", [](engine::Scene& scene) { BuildScene0(scene); });
  engine::SceneManager::Register("SceneLoading", [](engine::Scene& scene) { BuildSceneLoading(scene); });
  engine::SceneManager::Register("Scene-2", [](engine::Scene& scene) { BuildSceneAbout(scene); });
  engine::SceneManager::Register("SceneGift", [](engine::Scene& scene) { BuildSceneGift(scene); });
  engine::SceneManager::SetHomeScene("Scene0");
  platform::HouseAdvertService::SetPresenter(&TheHouseAdvertScreen());
  // Every button answers a press with a click.
  engine::Button::onAnyClick = [] {
    if (const engine::AudioClip* click = engine::AudioClips::Get("click")) engine::Audio::PlayOneShot(*click);
  };
  engine::SceneManager::Register("Scene1", [](engine::Scene& scene) { BuildScene1(scene, gOptions); });
}

}  // namespace content
