#pragma once
// Where the files of the game's fonts are, with a side for each platform: desktop/ names the
// system's Noto packages; web/ names the page's own files, and fetches the CJK ones when a
// language first needs them (they are not part of the download a player waits for).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Fonts.h"

namespace engine {

struct FontFile {
  std::string name;               // "Fonts/NotoSans-Bold SDF"
  std::vector<Fonts::Face> faces;  // in order of preference
};

class FontFiles {
 public:
  // Every font name of the game, the default font first.
  static std::vector<FontFile> Table();
  // Asks for a face file that is not there yet to be fetched; `arrived` runs on the game thread,
  // between frames, once the file is in place. False when this platform fetches no files (on
  // the desktop a font is installed or it is not).
  static bool Fetch(const std::string& file, std::function<void()> arrived);
};

}  // namespace engine
