#include "app/LevelInfoCommand.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "platform/Log.h"
#include "world/LevelText.h"
#include "world/ZoneManager.h"

namespace {

// Shortest text that reads back as the same value.
template <typename Number>
std::string Format(Number value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 32 chars hold any int or float
  return std::string(buffer, end);
}

// The file's bytes, or nothing after telling why it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    platform::Log::Line("level-info: cannot read '" + path + "': it is a folder");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    platform::Log::Line("level-info: cannot read '" + path + "': " + std::strerror(errno));
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
  const std::optional<std::string> text = ReadFile(args[0]);
  if (!text) return 2;

  ZoneTable zones;
  std::optional<LevelTextError> error;
  try {
    ImportLevelText(*text, zones);
  } catch (const LevelTextError& e) {
    error = e;
  }

  float lastEnd = 0.0f;
  for (const ZoneInfo& zone : zones) {
    std::cout << DescribeZone(zone) << '\n';
    lastEnd = zone.xPosEndZone;
  }
  std::cout << "zones=" << zones.size() << " end=" << Format(lastEnd) << '\n';
  if (error) std::cout << "error line=" << error->line << ": " << error->reason << '\n';
  std::cout.flush();
  return error ? 1 : 0;
}
