#include "app/PrefsCommand.h"

#include "platform/Device.h"
#include "platform/PreferenceStore.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: runner prefs [--data-dir DIR] [--set Key=value]... [--reset]";

struct Action {
  bool reset = false;  // otherwise a --set of key to value
  std::string key, value;
};

int UsageError(std::string_view message) {
  std::cerr << "runner prefs: " << message << "\n" << kUsage << "\n";
  return 2;
}

// Optional sign then digits only, within 32 bits: "+7" and "-12" are numbers, "7 " and "1e3"
// are texts.
std::optional<int> ParseInt(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args) {
  std::optional<std::string> dataDir;
  std::vector<Action> actions;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--reset") {
      actions.push_back({true, {}, {}});
    } else if (arg == "--data-dir" || arg == "--set") {
      if (i + 1 == args.size()) return UsageError(arg + " needs a value");
      const std::string& value = args[++i];
      if (arg == "--data-dir") {
        if (value.empty()) return UsageError("--data-dir needs a folder");
        dataDir = value;
        continue;
      }
      const size_t eq = value.find('=');
      if (eq == std::string::npos)
        return UsageError("--set needs Key=value, got \"" + value + "\"");
      if (eq == 0) return UsageError("--set needs a key before '=', got \"" + value + "\"");
      actions.push_back({false, value.substr(0, eq), value.substr(eq + 1)});
    } else {
      return UsageError("unknown argument \"" + arg + "\"");
    }
  }

  if (dataDir) platform::Device::SetDataFolder(*dataDir);
  // A store of its own rather than the game's: the command must leave no state behind.
  platform::PreferenceStore store;
  if (!store.Open(platform::Device::RecordFile())) {
    std::cerr << "runner prefs: cannot open the record " << platform::Device::RecordFile().string()
              << " (see the line above)\n";
    return 1;
  }

  for (const Action& action : actions) {
    if (action.reset)
      store.DeleteAll();
    else if (const std::optional<int> number = ParseInt(action.value))
      store.SetInt(action.key, *number);
    else
      store.SetString(action.key, action.value);
  }
  if (actions.empty()) {
    for (const auto& entry : store.Entries())
      std::cout << entry.key << '='
                << (entry.isInt ? std::to_string(entry.intValue) : entry.textValue) << '\n';
  }
  store.Close();  // flushes
  return 0;
}
