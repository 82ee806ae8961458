#include "app/LevelInfoCommand.h"

#include <iostream>
#include <optional>

#include "platform/FloatText.h"
#include "platform/Log.h"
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
  for (std::size_t column = 3; column < kZoneColumnCount; ++column) {
    const int value = zone.*kZoneIntColumns[column];
    if (value != 0) line += " " + std::string(kZoneColumnNames[column]) + "=" + Format(value);
  }
  return line;
}

}  // namespace

int RunLevelInfoCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    platform::Log::Line("usage: runner level-info FILE");
    return 2;
  }
  std::string text, why;
  if (!ReadLevelTextFile(args[0], text, why)) {
    platform::Log::Line("level-info: cannot read '" + args[0] + "': " + why);
    return 2;
  }

  ZoneTable zones;
  std::optional<LevelTextError> error;
  try {
    ImportLevelText(text, zones);
  } catch (const LevelTextError& e) {
    error = e;
  }

  for (const ZoneInfo& zone : zones) std::cout << DescribeZone(zone) << '\n';
  // The level is won past the end of its last zone, the one numbered N of N: every number from
  // 1 to N must be there for the game to find it.
  bool numbered = !zones.empty();
  for (int number = 1; numbered && number <= static_cast<int>(zones.size()); ++number)
    numbered = zones.find(number) != nullptr;
  const ZoneInfo* last = numbered ? zones.find(static_cast<int>(zones.size())) : nullptr;
  std::cout << "zones=" << zones.size() << " end=" << (last ? Format(last->xPosEndZone) : std::string("none")) << '\n';
  if (error) std::cout << "error line=" << error->line << ": " << error->reason << '\n';
  if (!last)
    std::cout << "cannot be finished: " << (zones.empty() ? "no zones" : "zones are not numbered 1.." + std::to_string(zones.size()))
              << '\n';
  std::cout.flush();
  return error || !last ? 1 : 0;
}
