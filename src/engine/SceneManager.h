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

namespace engine {

class Scene;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);

  static void LoadScene(std::string_view name);  // at the end of the current frame
  static bool LoadNow(std::string_view name);    // at start-up and in tests: at once
  // Called by the frame loop at the end of a frame; true when a new scene was loaded.
  static bool ApplyPendingLoad();
  static bool HasPendingLoad();
  static void Unload();                          // destroys the active scene (shutdown, tests)

  static Scene* ActiveScene();
  static const std::string& ActiveSceneName();
  static int LoadCount();                        // scenes loaded so far in this run
};

// Short forms for game code, acting on the active scene.
class GameObject;
struct Vector3;
GameObject* Instantiate(const GameObject& original, const Vector3& position, float rotation = 0);
void Destroy(GameObject* object, float delay = 0);
GameObject* FindWithTag(std::string_view tag);
GameObject* FindObject(std::string_view name);

}  // namespace engine
