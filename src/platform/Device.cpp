/*
 * Answers where the game keeps its data, which locale the player uses and whether the network is
 * up. The answers come from the environment, the password database, the network state and two
 * process-wide overrides. Nothing is cached: each call looks again, so a changed override counts
 * from the next call on.
 */
#include "platform/Device.h"

#include "platform/Log.h"
#include "platform/NetworkState.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path g_dataFolderOverride;
std::optional<bool> g_reachabilityOverride;

std::string_view Env(const char* name) {
  // Unset and set-but-empty both come out as an empty view, so callers test only empty(). The view
  // points into the environment itself and holds only until that variable changes.
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

std::filesystem::path HomeFolder() {
  if (std::string_view home = Env("HOME"); !home.empty()) return home;
  // Services and some sandboxes run without HOME; the password database still knows it.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::string Device::SystemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string_view locale = Env(name); !locale.empty()) return std::string(locale);
  return {};
}

std::filesystem::path Device::DataFolder() {
  std::filesystem::path folder;
  if (!g_dataFolderOverride.empty()) {
    folder = g_dataFolderOverride;
  } else if (std::filesystem::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) {
    // A relative XDG_DATA_HOME is to be ignored: it would move with the working folder.
    folder = xdg / "runner";
  } else {
    folder = HomeFolder() / ".local" / "share" / "runner";
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Line("Cannot create the data folder " + folder.string() + ": " + ec.message());
  return folder;
}

void Device::SetDataFolder(const std::filesystem::path& folder) { g_dataFolderOverride = folder; }

std::filesystem::path Device::RecordFile() { return DataFolder() / "record.sqlite"; }

void Device::OverrideReachability(std::optional<bool> reachable) { g_reachabilityOverride = reachable; }

bool Device::InternetReachable() {
  // This tests whether an override is set, not its value: one of false answers here too, without
  // asking the interfaces.
  if (g_reachabilityOverride) return *g_reachabilityOverride;
  return NetworkUp();
}

}  // namespace platform
