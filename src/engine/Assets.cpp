#include "engine/Assets.h"

#include <cstdlib>

namespace engine {

std::filesystem::path AssetPath(std::string_view relative) {
  const char* env = std::getenv("RUNNER_ASSETS");
  std::filesystem::path base = env && *env ? std::filesystem::path(env) : std::filesystem::path(RUNNER_ASSET_DIR);
  return base / std::filesystem::path(relative);
}

}  // namespace engine
