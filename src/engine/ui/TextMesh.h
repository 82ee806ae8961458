#pragma once
// Text standing in the world (a region number floating over the level), centred on its object's
// position and drawn over the world by the UI renderer through the main camera.
#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Fonts.h"

namespace engine {

class TextMesh : public ComponentBase<TextMesh> {
 public:
  std::string text;
  const FontAsset* font = Fonts::Default();
  float fontSize = 1;  // height of a capital letter, in world units
  Color color;
  bool outline = true;
  Color outlineColor{0.05f, 0.05f, 0.1f, 1};
};

}  // namespace engine
