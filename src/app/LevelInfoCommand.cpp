/*
 * Reads a level text into a zone table, prints what the table holds, and on request renders it to
 * an image. A bad line does not end the command: the error is kept, the zones imported so far are
 * still listed and drawn, and the exit status tells of it at the end. Drawing runs the engine
 * headless for a single frame of a scene registered just for that.
 */
#include "app/LevelInfoCommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "content/Content.h"
#include "content/LevelPicture.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"

#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "world/LevelText.h"
#include "world/ZoneImport.h"
#include "world/ZoneManager.h"

namespace {

// Shortest text that reads back as the same value.
std::string Format(int value) { return std::to_string(value); }
std::string Format(float value) { return platform::FloatText::Format(value); }

std::string DescribeZone(const ZoneInfo& zone) {
  std::string line = "zone " + Format(zone.zoneNumber) + " start=" + Format(zone.xPosStartZone) +
                     " end=" + Format(zone.xPosEndZone);
  // The names and the member pointers are two tables read with one index, so their order must
  // match. A zero is left out, so a column missing from the line means 0.
  for (std::size_t column = 3; column < kZoneColumnCount; ++column) {
    const int value = zone.*kZoneIntColumns[column];
    if (value != 0) line += " " + std::string(kZoneColumnNames[column]) + "=" + Format(value);
  }
  return line;
}


// Draws the level into `out`; false with the reason when it cannot.
bool DrawPicture(const std::string& file, const ZoneTable& zones, const std::string& out, uint64_t seed,
                 std::string& why) {
  // The picture's scene runs on an in-memory record of its own, with no sound.
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  content::RegisterContent({});
  const content::LevelPictureView view = content::LevelPictureViewOf(zones);
  engine::WindowOptions window;
  window.width = view.Width();
  window.height = view.Height();
  window.headless = true;
  auto renderer = engine::SdlRenderer::Create(window, &why);
  if (!renderer) return false;
  engine::Runtime runtime;
  runtime.SetRenderer(std::move(renderer));
  const std::string path = std::filesystem::absolute(file).string();
  // The builder holds references to this function's locals, so it may only run while they live;
  // the name is unregistered below before they go.
  engine::SceneManager::Register("LevelPicture", [&](engine::Scene& scene) {
    content::BuildLevelPicture(scene, path, zones, view);
  });
  // Seeded before the scene loads, so that random draws made during building and laying follow
  // from the seed.
  engine::Random::Seed(seed);
  bool drawn = engine::SceneManager::LoadNow("LevelPicture");
  if (drawn) {
    engine::SceneManager::ActiveScene()->RunPendingStarts();
    content::LayWholeLevel(*engine::SceneManager::ActiveScene());
    runtime.RunFrame();
    drawn = runtime.renderer().SaveScreenshot(out);
    if (!drawn) why = "the picture cannot be written (see the log)";
  }
  engine::SceneManager::Unload();
  engine::SceneManager::Unregister("LevelPicture");
  platform::PreferenceStore::Instance().Close();
  return drawn;
}

}  // namespace

int RunLevelInfoCommand(const std::vector<std::string>& args) {
  std::optional<std::string> file, picture;
  uint64_t seed = 1;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--picture" && i + 1 < args.size() && !args[i + 1].empty()) {
      picture = args[++i];
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      const std::string& n = args[++i];
      const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), seed);
      // The end check refuses "12x", where parsing stops early. "-1" fails because an unsigned
      // target takes no minus sign, and a number past 64 bits fails as out of range.
      if (ec != std::errc() || end != n.data() + n.size() || n.empty()) {
        platform::Log::Line("level-info: --seed needs a whole number from 0 to 18446744073709551615, not '" + n + "'");
        return 2;
      }
    } else if (!file && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      // An unknown option, an option without its value or a second file name lands here. Clearing
      // the file sends all of them to the usage message below.
      file.reset();
      break;
    }
  }
  if (!file) {
    platform::Log::Line("usage: runner level-info FILE [--picture OUT.png [--seed N]]");
    return 2;
  }
  if (picture) {
    // Written only into a folder that is there, as a screenshot is.
    const std::filesystem::path folder = std::filesystem::path(*picture).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      platform::Log::Line("level-info: --picture: there is no folder '" + folder.string() + "'");
      return 2;
    }
  }
  std::string text, why;
  if (!ReadLevelTextFile(*file, text, why)) {
    platform::Log::Line("level-info: cannot read '" + *file + "': " + why);
    return 2;
  }

  ZoneTable zones;
  std::optional<LevelTextError> error;
  try {
    ImportLevelText(text, zones);
  } catch (const LevelTextError& e) {
    // Kept for later, so that the zones already in the table are printed before the error.
    error = e;
  }

  for (const ZoneInfo& zone : zones) std::cout << DescribeZone(zone) << '\n';
  // The level is won past the end of its last zone, the one numbered N of N: every number from
  // 1 to N must be there for the game to find it.
  bool numbered = !zones.empty();
  // Zones numbered 1, 2 and 4 give a size of 3, but find(3) returns null: there is then no last
  // zone and the end prints as "none".
  for (int number = 1; numbered && number <= static_cast<int>(zones.size()); ++number)
    numbered = zones.find(number) != nullptr;
  const ZoneInfo* last = numbered ? zones.find(static_cast<int>(zones.size())) : nullptr;
  std::cout << "zones=" << zones.size() << " end=" << (last ? Format(last->xPosEndZone) : std::string("none")) << '\n';
  if (error) std::cout << "error line=" << error->line << ": " << error->reason << '\n';
  if (!last)
    std::cout << "cannot be finished: " << (zones.empty() ? "no zones" : "zones are not numbered 1.." + std::to_string(zones.size()))
              << '\n';
  std::cout.flush();
  if (picture && !zones.empty()) {
    if (!DrawPicture(*file, zones, *picture, seed, why)) {
      platform::Log::Line("level-info: cannot draw the picture '" + *picture + "': " + why);
      return 1;
    }
    std::cout << "picture=" << *picture << " seed=" << seed << '\n';
  }
  // A text read to its end still gives 1 when its zones are not numbered 1 to N, since such a
  // level has no last zone.
  return error || !last ? 1 : 0;
}
