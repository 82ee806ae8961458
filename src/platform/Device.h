#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What the game needs to know about the machine it runs on.
class Device {
public:
  // The player's locale for messages ("pt_BR.UTF-8"): LC_ALL, then LC_MESSAGES, then LANG (the
  // first non-empty one, as the C library does); empty when none is set.
  static std::string SystemLocale();
  // Where the record and log live: the override if set, else $XDG_DATA_HOME/runner, else
  // $HOME/.local/share/runner. Created if missing (a failure is logged; the path is still
  // returned so the caller's open fails with a clear message).
  static std::filesystem::path DataFolder();
  // --data-dir; an empty path removes the override.
  static void SetDataFolder(const std::filesystem::path& folder);
  static std::filesystem::path RecordFile();  // DataFolder()/"record.sqlite"
  // True when a non-loopback network interface with an address is up. It says nothing about
  // whether a server answers; it only spares the game waiting on requests that cannot leave.
  static bool InternetReachable();
  // --offline (false), tests (either); nullopt asks the network interfaces again.
  static void OverrideReachability(std::optional<bool> reachable);
};

}  // namespace platform
