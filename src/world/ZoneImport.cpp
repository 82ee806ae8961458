#include "world/ZoneImport.h"

#include <stdexcept>

#include "core/LevelRun.h"
#include "engine/Assets.h"
#include "platform/RegularFile.h"
#include "world/LevelText.h"
#include "world/ZoneManager.h"

bool ReadLevelTextFile(const std::filesystem::path& path, std::string& text, std::string& why) {
  if (!platform::ReadRegularFile(path, kMaxLevelTextBytes, text, why)) return false;
  // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of row 1.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return true;
}

void ZoneImport::SetupZone() {
  ZoneManager::AllZone.clear();
  std::filesystem::path path(taLevelText);
  if (path.is_relative()) path = engine::AssetPath(taLevelText);
  std::string text, why;
  if (!ReadLevelTextFile(path, text, why))
    throw std::runtime_error("level text '" + path.string() + "' cannot be read: " + why);
  LevelRun::SetLevelHash(LevelHash(text));  // the run log names the level by its bytes
  try {
    ImportLevelText(text, ZoneManager::AllZone);
  } catch (const LevelTextError& e) {
    throw std::runtime_error("level text '" + path.filename().string() + "' " + e.what());
  }
}
