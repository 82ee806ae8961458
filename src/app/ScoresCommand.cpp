#include "app/ScoresCommand.h"

#include <charconv>
#include <cstdint>
#include <iostream>

#include "app/OnlineCommands.h"
#include "app/OptionTable.h"
#include "core/LevelProgress.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"

namespace {

// How many scores the command lists unless told --all: a screenful or two, read by index, so
// a file of millions of rows answers as fast as a small one.
constexpr int64_t kListedByDefault = 100;
// A command can afford to wait a moment for the game's write to finish.
constexpr int kLockWaitMs = 1000;

}  // namespace

int RunScoresCommand(const std::vector<std::string>& args) {
  bool all = false;
  std::string online;  // --online URL: the service's board instead of the device's
  int level = 1;  // each level has a board of its own; level 1's is the game's first
  for (size_t i = 0; i < args.size(); ++i) {
    // An empty folder name is refused as the game refuses it, not read as the player's own folder.
    if (args[i] == "--data-dir" && i + 1 < args.size() && !args[i + 1].empty()) {
      platform::Device::SetDataFolder(args[++i]);
    } else if (args[i] == "--online" && i + 1 < args.size() && args[i + 1].starts_with("http")) {
      online = args[++i];
    } else if (args[i] == "--all") {
      all = true;
    } else if (args[i] == "--level" && i + 1 < args.size()) {
      const std::string& text = args[++i];
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
      if (ec != std::errc() || end != text.data() + text.size() || level < 1 || level > levels::kLevelCount) {
        std::cerr << "runner scores: --level needs a level number from 1 to " << levels::kLevelCount << ", not '"
                  << text << "'\n";
        return 2;
      }
    } else {
      std::cerr << app::SubcommandUsage("scores") << "\n";
      return 2;
    }
  }
  if (!online.empty()) return app::PrintOnlineBoard(online, level, all ? 1000 : 10);
  const auto file = platform::Device::DataFolder() / "leaderboard.sqlite";
  // One more than is listed tells whether there are more.
  const int64_t limit = all ? -1 : kListedByDefault + 1;
  int64_t rank = 0;
  std::string error;
  const bool read = platform::LocalLeaderboard::ReadScores(
      file, levels::LeaderboardId(level), limit, kLockWaitMs,
      [&](const platform::LocalLeaderboard::Score& s) {
        if (++rank > kListedByDefault && !all) return;
        std::cout << rank << ". " << s.score << "  " << s.player << "  "
                  << platform::LocalLeaderboard::LocalTimeText(s.reportedUtc) << '\n';
      },
      error);
  if (!read) {
    std::cout.flush();
    std::cerr << "runner scores: cannot read the leaderboard " << file.string() << ": " << error << '\n';
    return 1;
  }
  if (rank == 0) std::cout << "no scores yet\n";
  if (rank > kListedByDefault && !all)
    std::cout << "(the best " << kListedByDefault << " of more; runner scores --all lists every one)\n";
  return 0;
}
