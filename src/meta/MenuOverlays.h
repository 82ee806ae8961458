#pragma once
// The home screen's overlays (the shop, the language list): each opens with its button and
// closes with its close button, a tap beside its panel (a Button on the overlay's own object),
// or Escape (a phone's back key). One is open at a time.
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MenuOverlays : public engine::ComponentBase<MenuOverlays> {
 public:
  struct Overlay {
    engine::Button* openButton = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::Button* closeButton = nullptr;
  };
  std::vector<Overlay> overlays;

  void Start() override;
  void Update() override;

  void Open(engine::GameObject* overlay);
  void CloseAll();
  bool anyOpen() const;
};
