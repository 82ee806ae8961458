#include "content/Content.h"

#include "content/HomeScene.h"
#include "content/HouseAdvertScreen.h"
#include "content/LeaderboardScreen.h"
#include "content/MenuScenes.h"
#include "content/Scene1.h"
#include "content/Templates.h"
#include "core/SceneNames.h"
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
  std::string_view name;
  void (*build)(engine::Scene&);
};
const SceneEntry kScenes[] = {
    {scenes::Home, [](engine::Scene& scene) { BuildScene0(scene); }},
    {scenes::Loading, [](engine::Scene& scene) { BuildSceneLoading(scene); }},
    {scenes::About, [](engine::Scene& scene) { BuildSceneAbout(scene); }},
    {scenes::Gift, [](engine::Scene& scene) { BuildSceneGift(scene); }},
    {scenes::FirstLevel, [](engine::Scene& scene) { BuildScene1(scene, gOptions); }},
};

}  // namespace

void RegisterContent(const ContentOptions& options) {
  gOptions = options;
  RegisterTemplates();
  platform::LocalLeaderboard::showScreen = [] {
    if (engine::Scene* scene = engine::SceneManager::ActiveScene()) OpenLeaderboardScreen(*scene);
  };
  for (const SceneEntry& entry : kScenes) engine::SceneManager::Register(std::string(entry.name), entry.build);
  engine::SceneManager::SetHomeScene(std::string(scenes::Home));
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
