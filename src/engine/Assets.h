#pragma once
// Where the game's data files (art, levels) are. In order:
//   1. the folder named by the RUNNER_ASSETS environment variable, when it is set;
//   2. the data folder installed beside the program (bin/runner finds ../share/runner), so an
//      installed copy works wherever its prefix is and whether or not the sources are still there;
//   3. the source tree's assets/ folder, for a run from the build tree.
#include <filesystem>
#include <string_view>

namespace engine {

std::filesystem::path AssetPath(std::string_view relative);

// The folder AssetPath resolves against (read once; RUNNER_ASSETS is read on every call).
std::filesystem::path AssetFolder();

// The choice itself, for tests: the environment value (null or empty when unset), the running
// program's path (empty when unknown), the installed data folder relative to the program's
// folder, and the source tree's folder.
std::filesystem::path ChooseAssetFolder(const char* environment, const std::filesystem::path& program,
                                        const std::filesystem::path& installedRelative,
                                        const std::filesystem::path& sourceFolder);

}  // namespace engine
