#pragma once
// The gift page: its only behaviour is the close button back to the home screen.
#include "engine/Component.h"

namespace engine {
class Button;
}

class MenuGift : public engine::ComponentBase<MenuGift> {
 public:
  engine::Button* menuClose = nullptr;

  void Start() override;
  void Update() override;  // back closes the page, as its close button does
};
