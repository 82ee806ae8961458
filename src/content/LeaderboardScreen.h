#pragma once
// The local leaderboard's in-game screen, opened over whatever scene is showing: the ten best
// scores of a level with their players and dates (in the player's local time), the player's best
// there and its rank (counted over the frames after it opens, and shown when ready), and a close
// button ("closeOverlay"). Each level has a board of its own: the screen opens on the level last
// chosen to play, and its arrows ("leaderboardPrevLevel", "leaderboardNextLevel", or the Left and
// Right keys) go to the other levels. Presses do not reach what lies below it.
//
// With a score service (platform/OnlineScores.h) it opens on the level's global board: the
// world's top ten, fetched while the frames go on, and the player's own rank there. A tab away
// ("leaderboardRuns") are the player's latest runs of the level with what the service made of
// them (not sent yet, queued, verified with the replayed score, rejected with the reason), with
// the rename button; the device's board is another ("leaderboardGlobal", "leaderboardLocal").
//
// On the global board one entry is chosen (a strip behind it; the first at the start, the
// arrows "leaderboardPrevRun" and "leaderboardNextRun" move it) and "leaderboardWatch" (or
// Enter) fetches that run and plays it back in its level (content/WatchRun.h); leaving it comes
// back here. A tap on a line ("leaderboardRow1" for the first run) chooses it, and a tap on the
// chosen line watches it: on a phone the lines are too close for a fingertip each, so that is a
// shortcut beside the large arrows and Watch button, and a tap a line off only moves the strip.
// The rename button ("leaderboardRename") opens a field for the name the boards show
// ("renameField", "renameSave", "renameCancel"), checked by the service's rule before it is sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class TextField;
class GameObject;
class Scene;
class TextLabel;
}  // namespace engine
namespace platform {
class OnlineScores;
}

class LeaderboardScreen : public engine::ComponentBase<LeaderboardScreen> {
 public:
  engine::Button* closeButton = nullptr;
  engine::Button* prevLevelButton = nullptr;
  engine::Button* nextLevelButton = nullptr;
  engine::TextLabel* tmLevel = nullptr;  // "LEVEL 3"
  engine::GameObject* panel = nullptr;
  engine::GameObject* rows = nullptr;  // the lines of the level shown, replaced on a switch
  int level = 1;
  platform::OnlineScores* online = nullptr;  // the score service, when one is configured
  bool globalTab = true;                      // with a service: its board, else the device's
  bool runsView = false;                      // on the service's tab: the player's runs, not the ten best
  // False once the screen is gone: the rank's answer may come after it was closed.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  ~LeaderboardScreen() override { *alive = false; }
  void Start() override;
  void Update() override;  // Escape (a phone's back key) closes it too

  // Opens the rename board over the screen (the rename button's press).
  void OpenRename();
  // Shows the player's own runs of the level (with a service).
  void ShowYourRuns();
  // Shows the board of level `number`.
  void ShowLevel(int number);
  // The nearest level from `from` in direction `step` (-1, +1) that the game has; `from` at an end.
  static int NeighbourLevel(int from, int step);
  // The level last chosen to play (from the home screen, the map or NEXT), level 1 before any.
  static int LastPlayedLevel();

 private:
  void Refresh();  // the lines of the level and tab shown, built again
  void ShowLocal(const std::string& boardId);
  void ShowGlobal(const std::string& boardId);
  void MakeTabs();
  void ShowRuns();  // the player's latest runs of the level, built again
  void Watch(const std::string& runId, int rank);  // fetches a run of the board and plays it
  void CloseRename();
  void SubmitRename();
  void Say(const std::string& englishKey);  // a message on the rank line, in the language's words
  void Select(int index);  // the run of the board that Watch plays, by its place in watchable_
  struct Watchable {
    std::string runId;
    int rank = 0;
    float y = 0;  // its line's place
  };
  std::vector<Watchable> watchable_;  // the board's entries with a run, from the top
  int selected_ = 0;
  engine::GameObject* selection_ = nullptr;  // the strip behind the chosen run's line
  engine::Button* prevRunButton_ = nullptr;
  engine::Button* nextRunButton_ = nullptr;
  engine::Button* watchButton_ = nullptr;
  engine::TextLabel* rankLine_ = nullptr;  // the player's world rank, or a message about a watch
  bool fetching_ = false;                  // a run to watch is on its way
  engine::GameObject* renameBoard_ = nullptr;
  engine::TextField* nameField_ = nullptr;
  engine::TextLabel* renameMessage_ = nullptr;
  bool renaming_ = false;                  // a new name is on its way to the service
  engine::GameObject* runs_ = nullptr;  // their lines, under `rows`
  uint64_t runsSeen_ = 0;               // the service's RecentChanges() they show
  int shown_ = 0;  // counts the boards shown: an answer for an earlier one is dropped
};

namespace content {
// Builds the screen over the active scene (once: a second call while it is open does nothing),
// on the board of `level` (0: the level last chosen to play). Returns the screen opened.
LeaderboardScreen* OpenLeaderboardScreen(engine::Scene& scene, int level = 0);
}  // namespace content
