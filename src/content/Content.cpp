#include "content/Content.h"

#include <filesystem>

#include "content/BuildVersion.h"
#include "content/HomeScene.h"
#include "content/HouseAdvertScreen.h"
#include "content/LeaderboardScreen.h"
#include "content/MenuScenes.h"
#include "content/LevelScene.h"
#include "content/Templates.h"
#include "content/WatchRun.h"
#include "core/LevelProgress.h"
#include "core/LevelRun.h"
#include "core/PlayerRecord.h"
#include "core/SceneNames.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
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
// The menus' scenes; the level scenes ("Scene1" ... "Scene10") are registered apart, one builder
// for them all.
const SceneEntry kScenes[] = {
    {scenes::Home, [](engine::Scene& scene) { BuildScene0(scene); }},
    {scenes::Loading, [](engine::Scene& scene) { BuildSceneLoading(scene); }},
    {scenes::About, [](engine::Scene& scene) { BuildSceneAbout(scene); }},
    {scenes::Gift, [](engine::Scene& scene) { BuildSceneGift(scene); }},
};

// The run-time screens, each in a scene of its own.
const SceneEntry kScreenScenes[] = {
    {"Leaderboard", [](engine::Scene& scene) { OpenLeaderboardScreen(scene); }},
    // Its view of the player's own runs (with a service).
    {"LeaderboardRuns",
     [](engine::Scene& scene) {
       if (LeaderboardScreen* screen = OpenLeaderboardScreen(scene)) screen->ShowYourRuns();
     }},
    // Its rename board, open (with a service; the screen alone without one).
    {"LeaderboardRename",
     [](engine::Scene& scene) {
       if (LeaderboardScreen* screen = OpenLeaderboardScreen(scene)) screen->OpenRename();
     }},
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
  levels::SetTextFolder(options.levelFolder);
  LevelRun::SetVersion(RUNNER_VERSION);  // every run log says which game played it
  RegisterTemplates();
  platform::LocalLeaderboard::showScreen = [] {
    if (engine::Scene* scene = engine::SceneManager::ActiveScene()) OpenLeaderboardScreen(*scene);
  };
  // Each scene is drawn as the player's record asks at the moment it is built.
  const auto registerDrawn = [](std::string name, engine::SceneManager::Builder build) {
    engine::SceneManager::Register(name, [name, build = std::move(build)](engine::Scene& scene) {
      // A watched run lasts as long as its level (played again from the start or not): any other
      // scene ends the watch before it reads the record.
      if (const WatchedRun* watched = Watched(); watched && name != scenes::Level(watched->log.level)) EndWatching();
      const auto& store = platform::PreferenceStore::Instance();
      engine::motion::reduced = store.GetInt(keys::ReducedMotion) != 0;
      engine::SpriteRenderer::strongOutlines = store.GetInt(keys::StrongOutlines) != 0;
      build(scene);
      // A watch begun from the leaderboard goes back to it.
      if (name == scenes::Home)
        if (const int level = TakeBoardReturn(); level > 0) OpenLeaderboardScreen(scene, level);
    });
  };
  for (const SceneEntry& entry : kScenes) registerDrawn(std::string(entry.name), entry.build);
  // Every level whose text is there is a scene; one whose text is missing is not in the game yet,
  // and loading its name goes home. (With --level every level scene plays that one text.)
  for (int level = 1; level <= levels::kLevelCount; ++level) {
    if (options.levelFile || levels::HasText(level))
      registerDrawn(scenes::Level(level), [level](engine::Scene& scene) { BuildLevelScene(scene, level, gOptions); });
    else
      engine::SceneManager::Unregister(scenes::Level(level));
  }
  for (const SceneEntry& entry : kScreenScenes) engine::SceneManager::Register(std::string(entry.name), entry.build);
  engine::SceneManager::SetHomeScene(std::string(scenes::Home));
  platform::HouseAdvertService::SetPresenter(&TheHouseAdvertScreen());
  // Every button answers a press with a click.
  engine::Button::onAnyClick = [] {
    if (const engine::AudioClip* click = engine::AudioClips::Get("click")) engine::Audio::PlayOneShot(*click);
  };
}

std::string LevelTextFileOf(int level) {
  const std::string file = gOptions.levelFile.value_or(levels::TextPath(level));
  return std::filesystem::path(file).is_relative() ? engine::AssetPath(file).string() : file;
}

const std::vector<std::string>& SceneNames() {
  // Level 1 stands for every level scene: they are built alike.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = NamesOf(kScenes);
    all.emplace_back(scenes::FirstLevel);
    return all;
  }();
  return names;
}

const std::vector<std::string>& ScreenSceneNames() {
  static const std::vector<std::string> names = NamesOf(kScreenScenes);
  return names;
}

}  // namespace content
