#include "engine/SceneManager.h"

#include <map>
#include <optional>

#include "engine/Scene.h"
#include "engine/Trace.h"
#include "platform/Log.h"

namespace engine {

namespace {
// The scene manager's whole state: the builders by scene name, the active scene and the load
// waiting for the end of the frame.
struct SceneRegistry {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::string activeName;
  std::optional<std::string> pending;
  std::string home;  // where a load of a missing scene goes instead
};
SceneRegistry& Scenes() {
  static SceneRegistry r;
  return r;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
  Scenes().builders[std::move(name)] = std::move(builder);
}

void SceneManager::Unregister(std::string_view name) {
  if (auto it = Scenes().builders.find(name); it != Scenes().builders.end()) Scenes().builders.erase(it);
}

void SceneManager::SetHomeScene(std::string name) { Scenes().home = std::move(name); }

bool SceneManager::Has(std::string_view name) { return Scenes().builders.find(name) != Scenes().builders.end(); }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Scenes().builders) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(std::string_view name) { Scenes().pending = std::string(name); }

bool SceneManager::LoadNow(std::string_view name) {
  auto it = Scenes().builders.find(name);
  if (it == Scenes().builders.end()) {
    const auto home = Scenes().builders.find(Scenes().home);
    if (home == Scenes().builders.end()) {
      platform::Log::Line("scene '" + std::string(name) + "' does not exist; staying in '" + Scenes().activeName + "'");
      return false;
    }
    platform::Log::Line("scene '" + std::string(name) + "' does not exist; going to '" + Scenes().home + "'");
    it = home;
    name = it->first;
  }
  Unload();
  auto scene = std::make_unique<Scene>(std::string(name));
  Scene* raw = scene.get();
  Scenes().active = std::move(scene);
  Scenes().activeName = std::string(name);
  Trace::Event("scene " + Scenes().activeName);
  it->second(*raw);
  raw->FinishBuilding();
  return true;
}

bool SceneManager::ApplyPendingLoad() {
  if (!Scenes().pending) return false;
  std::string name = std::move(*Scenes().pending);
  Scenes().pending.reset();
  return LoadNow(name);
}

void SceneManager::Unload() {
  // A load the scene asked for goes with it: a scene built later is not swapped out for it.
  Scenes().pending.reset();
  // Reset the pointer only after the scene is gone: OnDestroy callbacks may still ask for it.
  if (Scenes().active) Scenes().active->DestroyAll();
  Scenes().active.reset();
}

Scene* SceneManager::ActiveScene() { return Scenes().active.get(); }
const std::string& SceneManager::ActiveSceneName() { return Scenes().activeName; }

void Destroy(GameObject* object, float delay) {
  if (object && object->scene()) object->scene()->Destroy(object, delay);
}

}  // namespace engine
