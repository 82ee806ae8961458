#pragma once
// The game's fonts by name ("Fonts/NotoSans-Bold SDF", one per script: Latin, Cyrillic and the
// four CJK faces). A name whose file is missing is served by the nearest font that is installed
// (another face of its family, else any other game font, else a common system font), with one
// log line, so a missing package costs looks, never the game. Names resolve once; the pointers
// stay valid for the whole run.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontAsset.h"

namespace engine {

class Fonts {
 public:
  struct Face {
    std::string file;
    int index = 0;
  };
  static constexpr std::string_view kDefaultName = "Fonts/NotoSans-Bold SDF";

  // Never nullptr; an unknown name gets the default font (and one log line).
  static const FontAsset* Load(std::string_view name);
  static const FontAsset* Default();
  // The font of a registered name, or nullptr for a name the game has no font under (no log).
  static const FontAsset* Find(std::string_view name);
  // Adds a name, or gives a known one new faces, in order of preference: the font itself, then
  // other faces of its family for when that file is missing.
  static void Register(std::string name, std::vector<Face> faces);
};

}  // namespace engine
