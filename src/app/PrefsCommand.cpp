#include "app/PrefsCommand.h"

#include "app/OptionTable.h"
#include "core/PlayerRecord.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/OnlineScores.h"
#include "platform/PreferenceStore.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

struct Action {
  bool reset = false;  // otherwise a --set of key to value
  std::string key, value;
};

// A one-shot command may wait a moment for a game that is saving at the same time.
constexpr int kLockWaitMs = 1000;

int UsageError(std::string_view message) {
  std::cerr << "runner prefs: " << message << "\n" << app::SubcommandUsage("prefs") << "\n";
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

// The value a --set stores: a key the game uses takes the type the game reads it as and only
// values the game makes sense of, so a typo cannot leave the game reading 0 lives or a gift
// slot locked for good; any other key keeps the guess (an integer when the value is wholly one,
// a text otherwise). Returns the reason when the value does not fit.
std::optional<std::string> Apply(platform::PreferenceStore& store, const Action& action) {
  const std::optional<int> number = ParseInt(action.value);
  const RecordKey* known = FindRecordKey(action.key);
  if (known && !(known->isInt ? number && known->Accepts(*number) : known->Accepts(action.value)))
    return action.key + " takes " + known->Allowed() + ", got \"" + action.value + "\"";
  if (number && (!known || known->isInt))
    store.SetInt(action.key, *number);
  else
    store.SetString(action.key, action.value);
  return std::nullopt;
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
  // The store's own log lines would only repeat, out of place, what this command reports in
  // its one message.
  platform::Log::SetQuiet(true);
  const int status = [&] {
    // Changing the record while the game runs would be undone by the game's next save, or undo
    // its progress: a change waits until the game is closed. Listing needs no lock.
    std::optional<platform::DataFolderLock> folderLock;
    if (!actions.empty()) {
      folderLock.emplace(platform::Device::DataFolder(), "prefs");
      if (folderLock->HeldByAnother()) {
        std::cerr << "runner prefs: the data folder " << platform::Device::DataFolder().string()
                  << " is in use by " << folderLock->Holder()
                  << "; close it first; nothing was changed\n";
        return 1;
      }
    }
    // A store of its own rather than the game's: the command must leave no state behind.
    platform::PreferenceStore store;
    store.SetLockWait(kLockWaitMs);
    const std::string file = platform::Device::RecordFile().string();
    // Listing needs no writing: a record in a read-only folder is still shown.
    if (!store.Open(file) && !(actions.empty() && store.IsReadOnly())) {
      std::cerr << "runner prefs: cannot open the record " << file << ": " << store.ProblemCause()
                << "\n";
      store.CloseWithoutSaving();
      return 1;
    }
    for (const Action& action : actions) {
      if (action.reset) {
        store.DeleteAll();
      } else if (const std::optional<std::string> refused = Apply(store, action)) {
        std::cerr << "runner prefs: " << *refused << "; nothing was changed\n";
        store.CloseWithoutSaving();
        return 2;
      }
    }
    if (!actions.empty() && !store.Flush()) {
      std::cerr << "runner prefs: cannot save the record " << file << ": "
                << store.ProblemCause() << "; nothing was changed\n";
      store.CloseWithoutSaving();
      return 1;
    }
    if (actions.empty()) {
      for (const auto& entry : store.Entries()) {
        // The online service's secret stays in the record, unprinted.
        if (std::string_view(entry.key).starts_with(platform::OnlineScores::kSecretKeyPrefix)) continue;
        std::cout << entry.key << '=' << (entry.isInt ? std::to_string(entry.intValue) : entry.textValue) << '\n';
      }
    }
    return 0;
  }();
  platform::Log::SetQuiet(false);
  return status;
}
