#pragma once
// A font as the game names it, and the font file (and face of a collection) that draws it.
#include <string>

namespace engine {

struct FontAsset {
  std::string name;   // the name it is loaded by, e.g. "Fonts/NotoSans-Bold SDF"
  std::string file;   // the font file in use; empty when no font is installed at all
  int faceIndex = 0;  // face inside a collection (.ttc)
  int revision = 0;   // counts the changes of file, so that texts drawn in the old one are redrawn
  bool available() const { return !file.empty(); }
};

}  // namespace engine
