#include "engine/SceneManager.h"

#include <map>
#include <optional>

#include "engine/Scene.h"
#include "engine/Trace.h"
#include "platform/Log.h"

namespace engine {

namespace {
struct Registry {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::string activeName;
  std::optional<std::string> pending;
  std::string home;
};
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) { R().builders[std::move(name)] = std::move(builder); }

void SceneManager::SetHomeScene(std::string name) { R().home = std::move(name); }

bool SceneManager::Has(std::string_view name) { return R().builders.find(name) != R().builders.end(); }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : R().builders) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(std::string_view name) { R().pending = std::string(name); }

bool SceneManager::LoadNow(std::string_view name) {
  auto it = R().builders.find(name);
  if (it == R().builders.end()) {
    const auto home = R().builders.find(R().home);
    if (home == R().builders.end()) {
      platform::Log::Line("scene '" + std::string(name) + "' does not exist; staying in '" + R().activeName + "'");
      return false;
    }
    platform::Log::Line("scene '" + std::string(name) + "' does not exist; going to '" + R().home + "'");
    it = home;
    name = it->first;
  }
  Unload();
  auto scene = std::make_unique<Scene>(std::string(name));
  Scene* raw = scene.get();
  R().active = std::move(scene);
  R().activeName = std::string(name);
  Trace::Event("scene " + R().activeName);
  it->second(*raw);
  raw->FinishBuilding();
  return true;
}

bool SceneManager::ApplyPendingLoad() {
  if (!R().pending) return false;
  std::string name = std::move(*R().pending);
  R().pending.reset();
  return LoadNow(name);
}

void SceneManager::Unload() {
  // Reset the pointer only after the scene is gone: OnDestroy callbacks may still ask for it.
  if (R().active) R().active->DestroyAll();
  R().active.reset();
}

Scene* SceneManager::ActiveScene() { return R().active.get(); }
const std::string& SceneManager::ActiveSceneName() { return R().activeName; }

void Destroy(GameObject* object, float delay) {
  if (object && object->scene()) object->scene()->Destroy(object, delay);
}

}  // namespace engine
