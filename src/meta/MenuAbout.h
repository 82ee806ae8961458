#pragma once
// The about screen ("Scene-2"): shows the game's version; its close button goes home.
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

class MenuAbout : public engine::ComponentBase<MenuAbout> {
 public:
  engine::Button* menuClose = nullptr;
  engine::TextLabel* tmVersion = nullptr;
  std::string androidVersion;  // the version shown
  std::string iOSVersion;      // a second version text; not shown

  void Start() override;
  void Update() override;  // back closes the page, as its close button does
};
