#pragma once
// Where the game's data files (art, levels) are: the source tree's assets/ folder by default,
// or the folder named by the RUNNER_ASSETS environment variable (an installed game).
#include <filesystem>
#include <string_view>

namespace engine {
std::filesystem::path AssetPath(std::string_view relative);
}
