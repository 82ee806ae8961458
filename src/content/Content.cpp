#include "content/Content.h"

#include "content/HomeScreen.h"
#include "content/LeaderboardScreen.h"
#include "content/Scene1.h"
#include "content/Templates.h"
#include "engine/SceneManager.h"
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
  engine::SceneManager::Register("Scene1", [](engine::Scene& scene) { BuildScene1(scene, gOptions); });
}

}  // namespace content
