#include "world/ZoneImport.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Assets.h"
#include "world/LevelText.h"
#include "world/ZoneManager.h"

bool ReadLevelTextFile(const std::filesystem::path& path, std::string& text, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    why = "it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno);
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    why = "reading it failed";
    return false;
  }
  text = bytes.str();
  // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of row 1.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return true;
}

void ZoneImport::SetupZone() {
  ZoneManager::AllZone.clear();
  std::filesystem::path path(taLevelText);
  if (path.is_relative()) path = engine::AssetPath(taLevelText);
  std::string text, why;
  if (!ReadLevelTextFile(path, text, why))
    throw std::runtime_error("level text '" + path.string() + "' cannot be read: " + why);
  try {
    ImportLevelText(text, ZoneManager::AllZone);
  } catch (const LevelTextError& e) {
    throw std::runtime_error("level text '" + path.filename().string() + "' " + e.what());
  }
}
