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

// The game's scenes by name.
struct SceneEntry {
  const char* name;
  void (*build)(engine::Scene&);
};
const SceneEntry kScenes[] = {
    {"Scene0", [](engine::Scene& scene) { BuildScene0(scene); }},
    {"SceneLoading", [](engine::Scene& scene) { BuildSceneLoading(scene); }},
    {"Scene-2", [](engine::Scene& scene) { BuildSceneAbout(scene); }},
    {"SceneGift", [](engine::Scene& scene) { BuildSceneGift(scene); }},
    {"Scene1", [](engine::Scene& scene) { BuildScene1(scene, gOptions); }},
};

}  // namespace

void RegisterContent(const ContentOptions& options) {
  gOptions = options;
  RegisterTemplates();
  platform::LocalLeaderboard::showScreen = [] {
    if (engine::Scene* scene = engine::SceneManager::ActiveScene()) OpenLeaderboardScreen(*scene);
  };
  for (const SceneEntry& entry : kScenes) engine::SceneManager::Register(entry.name, entry.build);
  engine::SceneManager::SetHomeScene("Scene0");
  platform::HouseAdvertService::SetPresenter(&TheHouseAdvertScreen());
  // Every button answers a press with a click.
  engine::Button::onAnyClick = [] {
    if (const engine::AudioClip* click = engine::AudioClips::Get("click")) engine::Audio::PlayOneShot(*click);
  };
}

const std::vector<std::string>& SceneNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const SceneEntry& entry : kScenes) all.emplace_back(entry.name);
    return all;
  }();
  return names;
}

}  // namespace content
