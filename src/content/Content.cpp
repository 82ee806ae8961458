#include "content/Content.h"

#include "content/HomeScene.h"
#include "content/HouseAdvertScreen.h"
#include "content/LeaderboardScreen.h"
#include "content/MenuScenes.h"
#include "content/Scene1.h"
#include "content/Templates.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Motion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "platform/HouseAdvertService.h"
#include "platform/LocalLeaderboard.h"
#include "platform/PreferenceStore.h"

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

// The run-time screens, each in a scene of its own.
const SceneEntry kScreenScenes[] = {
    {"Leaderboard", [](engine::Scene& scene) { OpenLeaderboardScreen(scene); }},
    {"HouseAdvert",
     [](engine::Scene& scene) {
       static HouseAdvertScreen shown;  // no advert service behind it: it only shows
       shown.Build(scene);
     }},
};

std::vector<std::string> NamesOf(const auto& entries) {
  std::vector<std::string> names;
  for (const SceneEntry& entry : entries) names.emplace_back(entry.name);
  return names;
}

}  // namespace

void RegisterContent(const ContentOptions& options) {
  gOptions = options;
  RegisterTemplates();
  platform::LocalLeaderboard::showScreen = [] {
    if (engine::Scene* scene = engine::SceneManager::ActiveScene()) OpenLeaderboardScreen(*scene);
  };
  // Each scene is drawn as the player's record asks at the moment it is built.
  for (const SceneEntry& entry : kScenes)
    engine::SceneManager::Register(std::string(entry.name), [build = entry.build](engine::Scene& scene) {
      const auto& store = platform::PreferenceStore::Instance();
      engine::motion::reduced = store.GetInt(keys::ReducedMotion) != 0;
      engine::SpriteRenderer::strongOutlines = store.GetInt(keys::StrongOutlines) != 0;
      build(scene);
    });
  for (const SceneEntry& entry : kScreenScenes) engine::SceneManager::Register(std::string(entry.name), entry.build);
  engine::SceneManager::SetHomeScene(std::string(scenes::Home));
  platform::HouseAdvertService::SetPresenter(&TheHouseAdvertScreen());
  // Every button answers a press with a click.
  engine::Button::onAnyClick = [] {
    if (const engine::AudioClip* click = engine::AudioClips::Get("click")) engine::Audio::PlayOneShot(*click);
  };
}

const std::vector<std::string>& SceneNames() {
  static const std::vector<std::string> names = NamesOf(kScenes);
  return names;
}

const std::vector<std::string>& ScreenSceneNames() {
  static const std::vector<std::string> names = NamesOf(kScreenScenes);
  return names;
}

}  // namespace content
