#pragma once
// Scenes by name. A scene is made by a builder function registered under its name (the game's
// builders live in content/). LoadScene takes effect at the end of the frame: the old scene's
// objects are destroyed, the new ones built, woken (Awake, OnEnable) in creation order, and
// started before the first frame. Static data, the preference store and the audio listener are
// outside scenes and outlive the change.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(std::string name, Builder builder);
  // Takes a scene out of the game (a level whose text is gone); loading it then goes home.
  static void Unregister(std::string_view name);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();  // every registered scene, sorted

  static void LoadScene(std::string_view name);  // at the end of the current frame
  // At start-up and in tests: at once. A name with no builder (a level number with no level)
  // logs one line and loads the home scene instead, so the player is never left on a dead
  // screen; false only when not even that can be loaded.
  static bool LoadNow(std::string_view name);
  // The scene a missing name falls back to (the game sets its home screen).
  static void SetHomeScene(std::string name);
  // Called by the frame loop at the end of a frame; true when a new scene was loaded.
  static bool ApplyPendingLoad();
  static void Unload();                          // destroys the active scene (shutdown, tests)

  static Scene* ActiveScene();
  static const std::string& ActiveSceneName();
};

// Destroys an object of any scene (at the end of the frame, or after `delay` seconds).
class GameObject;
void Destroy(GameObject* object, float delay = 0);

}  // namespace engine
