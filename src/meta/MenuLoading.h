#pragma once
// The loading scene ("SceneLoading"): opens the level the home screen chose. It does not wait;
// the loading screen shows only while the scenes change.
#include "engine/Component.h"

class MenuLoading : public engine::ComponentBase<MenuLoading> {
 public:
  void Start() override;

 private:
  int levelNumber = 0;
};
