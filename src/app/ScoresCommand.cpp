#include "app/ScoresCommand.h"

#include <iostream>
#include <limits>

#include "app/OptionTable.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"

int RunScoresCommand(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data-dir" && i + 1 < args.size()) {
      platform::Device::SetDataFolder(args[++i]);
    } else {
      std::cerr << app::SubcommandUsage("scores") << "\n";
      return 2;
    }
  }
  platform::LocalLeaderboard board;
  const auto scores = board.TopScores(GPGSIds::leaderboard_high_score, std::numeric_limits<int>::max());
  if (scores.empty()) std::cout << "no scores yet\n";
  int rank = 0;
  for (const auto& s : scores)
    std::cout << ++rank << ". " << s.score << "  " << s.player << "  " << platform::LocalLeaderboard::LocalTimeText(s.reportedUtc)
              << '\n';
  return 0;
}
