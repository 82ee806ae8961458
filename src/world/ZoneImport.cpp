#include "world/ZoneImport.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/Assets.h"
#include "world/LevelText.h"
#include "world/ZoneManager.h"

bool OpenLevelTextFile(const std::filesystem::path& path, std::ifstream& in, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = "it is a folder";
    return false;
  }
  in.open(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of row 1.
  char mark[3] = {};
  in.read(mark, 3);
  if (!(in.gcount() == 3 && mark[0] == '\xEF' && mark[1] == '\xBB' && mark[2] == '\xBF')) {
    in.clear();
    in.seekg(0);
  }
  if (in.bad() || !in) {
    why = "reading it failed";
    return false;
  }
  return true;
}

void ZoneImport::SetupZone() {
  ZoneManager::AllZone.clear();
  std::filesystem::path path(taLevelText);
  if (path.is_relative()) path = engine::AssetPath(taLevelText);
  std::ifstream in;
  std::string why;
  if (!OpenLevelTextFile(path, in, why))
    throw std::runtime_error("level text '" + path.string() + "' cannot be read: " + why);
  try {
    ImportLevelText(in, ZoneManager::AllZone);
  } catch (const LevelTextError& e) {
    throw std::runtime_error("level text '" + path.filename().string() + "' " + e.what());
  }
}
