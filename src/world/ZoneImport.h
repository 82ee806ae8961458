#pragma once
// Reads the level's zones from its level text into ZoneManager::AllZone.
#include <filesystem>
#include <string>

#include "engine/Component.h"

// Reads the level text file at `path` as given (a relative path from the current folder) into
// `text`, without a leading UTF-8 byte-order mark, for ImportLevelText. False, with the reason
// in `why`, when it is not a regular file (a folder, a FIFO, a device), is larger than
// kMaxLevelTextBytes or cannot be read.
bool ReadLevelTextFile(const std::filesystem::path& path, std::string& text, std::string& why);

class ZoneImport : public engine::ComponentBase<ZoneImport> {
 public:
  // The level text: a file under assets/ ("levels/Scene1.txt") or an absolute path.
  std::string taLevelText;

  // Replaces the table with the zones of the level text. A bad line ends the import with an
  // error (the rows above it stay); an unreadable file is an error too. The caller lets the
  // error reach the runtime, which logs it; the level goes on with the zones read so far.
  void SetupZone();
};
