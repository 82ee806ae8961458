#pragma once
// The picture of the house advert: a full-screen poster for the game over the current scene,
// with a countdown and, after a moment, a skip button. It draws what the house-advert service
// says; the service keeps the time and reports the result.
#include <memory>

#include "platform/HouseAdvertService.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class TextLabel;
struct ObjectHandle;
}  // namespace engine

namespace content {

class HouseAdvertScreen final : public platform::HouseAdvertService::Presenter {
 public:
  void Begin(platform::HouseAdvertService& service) override;
  void Update(double secondsLeft, bool skippable) override;
  void End() override;

  // The scene's copy went away without End (the scene was unloaded).
  void Lost();

  // Builds the advert's objects in `scene` (Begin does, in the active scene).
  void Build(engine::Scene& scene);

 private:
  bool Present() const;

  platform::HouseAdvertService* service_ = nullptr;
  engine::GameObject* root_ = nullptr;
  std::shared_ptr<engine::ObjectHandle> rootHandle_;
  engine::TextLabel* countdown_ = nullptr;
  engine::Button* skip_ = nullptr;
};

// The screen the game's house adverts draw with.
HouseAdvertScreen& TheHouseAdvertScreen();

}  // namespace content
