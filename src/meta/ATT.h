#pragma once
// The home scene's tracking-consent step. Nothing here asks for consent: the game tracks
// nobody, so its creation step is empty.
#include "engine/Component.h"

class ATT : public engine::ComponentBase<ATT> {
 public:
  void Awake() override {}
};
