#include "content/Content.h"

#include "content/HomeScreen.h"
#include "content/Scene1.h"
#include "content/Templates.h"
#include "engine/SceneManager.h"

namespace content {

namespace {
ContentOptions gOptions;
}

void RegisterContent(const ContentOptions& options) {
  gOptions = options;
  RegisterTemplates();
  engine::SceneManager::Register("Scene0", [](engine::Scene& scene) { BuildScene0(scene); });
  engine::SceneManager::Register("Scene1", [](engine::Scene& scene) { BuildScene1(scene, gOptions); });
}

const ContentOptions& CurrentOptions() { return gOptions; }

}  // namespace content
