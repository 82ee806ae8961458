#pragma once
// The online leaderboard: a game-services backend that talks to the score service (server/, its
// API in the README) and keeps the local leaderboard as it was, one tab away.
//
// It registers the player once per service address with a default name ("Player 4821"), keeping
// the id and secret in the record (under keys that `runner prefs` does not print); gives a level
// a ticket (its run id, seed and signed ticket); and sends each run's log when the level is left.
// A run that cannot be sent waits in the record and goes when the service answers again; a run
// the service has taken (queued, or refused with its reason) is never sent again. Every request
// is asynchronous (HttpClient): no frame waits for the network.
//
// Trace lines: "online run ID ticket", "online run ID queued", "online run ID verified SCORE",
// "online run ID rejected REASON".
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameServices.h"
#include "platform/HttpClient.h"

namespace platform {

class PreferenceStore;

class OnlineScores final : public GameServices {
 public:
  // `baseUrl` like "http://127.0.0.1:8787"; `local` the board that stays on the device.
  OnlineScores(std::string baseUrl, std::unique_ptr<GameServices> local, std::unique_ptr<HttpClient> http,
               PreferenceStore* record = nullptr);
  ~OnlineScores() override;

  void Activate() override;
  void Authenticate(std::function<void(bool success)> done) override { local_->Authenticate(std::move(done)); }
  bool IsAuthenticated() const override { return local_->IsAuthenticated(); }
  std::string LocalUserName() const override { return local_->LocalUserName(); }
  void ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool)> done) override {
    local_->ReportScore(score, leaderboardId, std::move(done));
  }
  void ShowLeaderboardUI() override { local_->ShowLeaderboardUI(); }
  void Poll() override;

  bool RequestTicket(int level, std::function<void(std::optional<RunTicket>)> done) override;
  void ReportRun(int64_t score, std::string_view leaderboardId, const std::string& runId, const std::string& runLogJson,
                 std::function<void(bool success)> done) override;
  size_t ReportsInFlight() const override;

  // The keys of the record this service address keeps its player under ("OnlineSecret" keys are
  // never printed by `runner prefs`).
  static constexpr std::string_view kSecretKeyPrefix = "OnlineSecret";
  const std::string& playerId() const { return playerId_; }
  // The name the boards show for the player (empty until registered).
  const std::string& playerName() const { return playerName_; }
  // Where the trace lines go (the command line sets the game's trace).
  std::function<void(const std::string&)> trace;
  size_t UnsentRuns() const { return unsent_.size(); }
  // The board that stays on the device (the leaderboard screen's local tab).
  GameServices& local() { return *local_; }

  // A board of the service as the leaderboard screen shows it: its top entries and the
  // player's own rank and best (none until a run of theirs was verified there).
  struct BoardEntry {
    int64_t rank = 0, score = 0;
    std::string name, runId;
    bool mine = false;
  };
  struct Board {
    bool reached = false;  // false: the service did not answer as a board
    std::vector<BoardEntry> top;
    std::optional<int64_t> rank, best;
  };
  // Asks for the `top` best of `boardId`; the answer comes to `done` in a later frame.
  void RequestBoard(const std::string& boardId, int top, std::function<void(const Board&)> done);

  // A verified run of a board, fetched to be watched: its log as the service keeps it (JSON,
  // without the ticket) and the name of whoever played it. `reached` false: no such verified run
  // came (no answer, or the service has none by that id).
  struct WatchableRun {
    bool reached = false;
    std::string runId, name, logJson;
  };
  // Asks for the log of `runId` (32 hex digits; anything else is answered unreached at once, in
  // a later frame as ever).
  void RequestRunLog(const std::string& runId, std::function<void(const WatchableRun&)> done);

  // A new name for the player on the service. The name is checked here by the service's own
  // rule first (platform/PlayerName.h): a name it would refuse is never sent.
  enum class RenameResult { Renamed, Refused, Unreachable };
  void Rename(const std::string& name, std::function<void(RenameResult, const std::string& storedName)> done);

  // The player's latest runs on a board, newest first, as far as the service has said:
  // "unsent" (waiting in the record), "queued", "verified" (score: the replay's) or "rejected"
  // (with the service's reason). Kept in the record, the last few per board.
  struct RecentRun {
    std::string runId, board, status;
    int64_t score = 0;  // the claim until verified
    std::string reason;
    bool told = true;   // false: a verdict the player has not been told of yet (see TakeUntold)
  };
  std::vector<RecentRun> RecentRuns(std::string_view boardId, size_t most = 3) const;
  // The oldest of the newest three verdicts (verified or rejected) the player has not been told
  // of, now counted as told (older untold ones too); nullopt when there is none. A verdict may
  // come after the game was closed on the run (it waits a few seconds at exit, a replay may take
  // longer): the status is asked for again at the next start, and the home screen tells it then.
  std::optional<RecentRun> TakeUntold();
  // Goes up whenever a recent run is added or its status changes (a screen showing them redraws).
  uint64_t RecentChanges() const { return recentChanges_; }

 private:
  struct Unsent {
    std::string runId;
    std::string body;  // the PUT's JSON: the run log with its ticket
  };
  void Register();
  void SendNext();
  void Watch(const std::string& runId, int tries);
  void SaveUnsent();
  void SetStatus(const std::string& runId, std::string status, std::optional<int64_t> score = {},
                 std::string reason = {});
  void SaveRecent();
  std::string Key(std::string_view word) const;
  PreferenceStore& Record() const;
  HttpRequest Request(std::string method, std::string path, std::string body = {}) const;

  std::string baseUrl_;
  std::unique_ptr<GameServices> local_;
  std::unique_ptr<HttpClient> http_;
  PreferenceStore* record_;
  std::string addressKey_;  // names the service address in the record's keys
  std::string playerId_, secret_, playerName_;
  bool activated_ = false, registering_ = false, sending_ = false;
  std::deque<Unsent> unsent_;
  std::vector<std::pair<int, std::function<void(std::optional<RunTicket>)>>> ticketsWaiting_;  // for the registration
  struct WatchEntry {
    std::string runId;
    double at = 0;  // when to ask for its status again
    int tries = 0;
  };
  std::vector<WatchEntry> watches_;
  // Answers given in the next Poll, for requests refused before they were sent (callers are
  // always answered in a later frame).
  std::vector<std::function<void()>> answersDue_;
  std::deque<RecentRun> recent_;  // newest first
  uint64_t recentChanges_ = 0;
  double retryAt_ = 0;  // seconds of the steady clock before the next try after a failure
};

}  // namespace platform
