#include "world/ZoneImport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Assets.h"
#include "world/LevelText.h"
#include "world/ZoneManager.h"

void ZoneImport::SetupZone() {
  ZoneManager::AllZone.clear();
  std::filesystem::path path(taLevelText);
  if (path.is_relative()) path = engine::AssetPath(taLevelText);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("level text '" + path.string() + "' cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    ImportLevelText(text.str(), ZoneManager::AllZone);
  } catch (const LevelTextError& e) {
    throw std::runtime_error("level text '" + path.filename().string() + "' " + e.what());
  }
}
