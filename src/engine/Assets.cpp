/*
 * Turns the relative name of a data file into a path under the chosen folder. AssetFolder tests
 * the environment variable itself on every call and otherwise uses the cached BuiltInFolder, which
 * passes a null environment so that the cached choice never depends on the variable.
 */
#include "engine/Assets.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path RunningProgram() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);  // Linux; empty elsewhere
  return error ? std::filesystem::path() : program;
}

// Chosen once per run: the program does not move while it runs, and the lookup touches the disk.
const std::filesystem::path& BuiltInFolder() {
  static const std::filesystem::path folder =
      ChooseAssetFolder(nullptr, RunningProgram(), RUNNER_INSTALLED_ASSET_DIR, RUNNER_ASSET_DIR);
  return folder;
}

}  // namespace

std::filesystem::path ChooseAssetFolder(const char* environment, const std::filesystem::path& program,
                                        const std::filesystem::path& installedRelative,
                                        const std::filesystem::path& sourceFolder) {
  if (environment && *environment) return environment;
  if (!program.empty()) {
    std::error_code error;
    // For /opt/bin/runner and ../share/runner this gives /opt/share/runner; the ".." is removed in
    // the text alone, without reading the disk.
    const auto installed = (program.parent_path() / installedRelative).lexically_normal();
    // With the error code a folder that is missing or can't be examined gives false instead of
    // throwing, and the source folder is used.
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return sourceFolder;
}

std::filesystem::path AssetFolder() {
  const char* environment = std::getenv("RUNNER_ASSETS");
  return environment && *environment ? std::filesystem::path(environment) : BuiltInFolder();
}

std::filesystem::path AssetPath(std::string_view relative) { return AssetFolder() / std::filesystem::path(relative); }

}  // namespace engine
