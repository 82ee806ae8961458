/*
 * Checks how the game finds its data folder. ChooseAssetFolder is given the environment value, the
 * program's path, the relative data path and the source tree, so the order of preference can be
 * tried on a temporary folder tree without touching the real environment. A second test then uses
 * the real AssetFolder and AssetPath and needs the level file to be present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Assets.h"
#include "platform/TempFolder.h"

namespace fs = std::filesystem;

TEST(AssetFolderTest, EnvironmentThenInstalledFolderThenSourceTree) {
  // Two installed copies (the usual bin/ + share/runner, and Debian's games layout), a build
  // folder with nothing beside it, and a source tree elsewhere.
  TempFolder root;
  // The folders really have to exist, since an installed data folder counts only when it is found
  // on disk. Nothing is made for the override or the source tree, yet both are expected back as
  // given.
  for (const char* folder : {"prefix/bin", "prefix/share/runner", "usr/games", "usr/share/games/runner", "build"})
    fs::create_directories(root / folder);
  const fs::path source = root / "src/assets";
  // The table keeps a raw pointer to this text, so the string must outlive the loop below.
  const std::string override = (root / "elsewhere").string();
  // A null environment means the variable is not set, and an empty one is treated the same. The
  // relative path starts from the program's folder: usr/games with ../share/games/runner gives
  // usr/share/games/runner.
  struct Case {
    const char* name;
    const char* environment;
    fs::path program;
    fs::path relative;
    fs::path expected;
  } cases[] = {
      {"override wins over an installed copy", override.c_str(), root / "prefix/bin/runner", "../share/runner",
       root / "elsewhere"},
      {"empty override is no override", "", root / "prefix/bin/runner", "../share/runner",
       root / "prefix/share/runner"},
      {"installed copy finds its own data", nullptr, root / "prefix/bin/runner", "../share/runner",
       root / "prefix/share/runner"},
      {"games layout", nullptr, root / "usr/games/runner", "../share/games/runner", root / "usr/share/games/runner"},
      {"build tree has no data beside it", nullptr, root / "build/runner", "../share/runner", source},
      {"unknown program path", nullptr, fs::path(), "../share/runner", source},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ChooseAssetFolder(c.environment, c.program, c.relative, source), c.expected) << c.name;
}

TEST(AssetFolderTest, BuildTreeRunFindsTheLevel) {
  // The path is a plain join under the chosen folder; the next line is what proves that the folder
  // holds data.
  EXPECT_EQ(engine::AssetPath("levels/Scene1.txt"), engine::AssetFolder() / "levels/Scene1.txt");
  EXPECT_TRUE(fs::exists(engine::AssetPath("levels/Scene1.txt")));
}
