#pragma once
// Watching a verified run of the online board: the level played again from the run's log, as
// its player played it, in the game's own window, with whose run it is written along the bottom
// and a button out (back or Escape leaves too; the pause button holds it).
//
// Watching earns and costs nothing: from the start to the end of a watch the record takes
// writes without saving them (PreferenceStore::BeginScratch), so coins, lives, progress, best
// scores, unlocks and gift timers stay as they were, and the level hands no run on to a board.
// The online service's own bookkeeping and the sound settings are saved as ever. The watch ends
// as soon as any other scene is built; a watch begun from the leaderboard then goes back to it.
#include <string>

#include "core/RunLog.h"

namespace engine {
class Scene;
}

namespace content {

struct WatchedRun {
  std::string runId, name;  // the service's id of the run and its player's name
  RunLog log;
};

// Whether `log` plays here: a level the game has, on the very text it was played on. False
// with `why` (English, a key of the text table) when not.
bool CanWatch(const RunLog& log, std::string& why);

// Begins watching `run` (the caller loads scenes::Level(run.log.level) next). With
// `backToBoard`, leaving goes home with the leaderboard open on the board of `boardLevel`.
void BeginWatching(WatchedRun run, bool backToBoard, int boardLevel = 0);
// Ends a watch: the record as it was, the player's own taps again. Nothing when not watching.
void EndWatching();
// The run being watched, or nullptr.
const WatchedRun* Watched();
// Once after a watch begun with `backToBoard` ended: the board level to open the leaderboard
// on (0: none).
int TakeBoardReturn();

// In the watched level's scene: the line saying whose run it is, and the button out.
void AddWatchBanner(engine::Scene& scene);

}  // namespace content
