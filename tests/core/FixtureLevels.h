#pragma once
// Fixture level texts for the tests of the road of levels: "Scene1.txt" .. "SceneN.txt" in a
// folder, each the same row (one zone of flat ground with nothing on it, unless told otherwise),
// short enough to play through in a test.
#include <filesystem>
#include <fstream>
#include <string>

inline constexpr const char* kFlatLevelRow = "1,20,400,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";

inline void WriteFixtureLevels(const std::filesystem::path& folder, int count, const std::string& row = kFlatLevelRow) {
  for (int level = 1; level <= count; ++level)
    std::ofstream(folder / ("Scene" + std::to_string(level) + ".txt")) << row;
}
