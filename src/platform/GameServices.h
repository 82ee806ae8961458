#pragma once
// The game-services platform as the game uses it: sign the local player in, report a score to a
// leaderboard, show the leaderboard. A phone build plugs its platform's service in behind this
// interface (Use); the default is the local leaderboard (platform/LocalLeaderboard.h).
//
// Callbacks always arrive on the game thread, on a later frame than the call that asked for
// them, never inside that call: the frame loop delivers them through Poll().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The game's entry on the game-services platform. The identifier is a setting of the build
// (-DRUNNER_LEADERBOARD_ID="..."); this is its value when the build says nothing.
#ifndef RUNNER_LEADERBOARD_ID
#define RUNNER_LEADERBOARD_ID "high_score"
#endif
struct GPGSIds {
  static constexpr const char* leaderboard_high_score = RUNNER_LEADERBOARD_ID;
};

namespace platform {

class GameServices {
 public:
  virtual ~GameServices() = default;

  // Makes the service ready (once; later calls do nothing).
  virtual void Activate() = 0;
  // Signs the local player in; `done` gets whether it worked.
  virtual void Authenticate(std::function<void(bool success)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The signed-in player's name, empty when nobody is signed in.
  virtual std::string LocalUserName() const = 0;
  // Records `score` on the leaderboard `leaderboardId`; `done` gets whether it was recorded.
  virtual void ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool success)> done) = 0;
  // Opens the leaderboard screen over whatever the player is looking at.
  virtual void ShowLeaderboardUI() = 0;

  // --- runs a service can check (an online board that replays what it is sent) ---
  // A ticket for a run of `level`: the run's id, the seed its level is to be laid with, and the
  // signed ticket the report carries back.
  struct RunTicket {
    std::string runId;
    uint64_t seed = 0;
    std::string ticket;
  };
  // Asks for a ticket; true when an answer will come to `done` (a ticket, or nullopt when none
  // could be had), false when this service gives none (the run then stays local).
  virtual bool RequestTicket(int /*level*/, std::function<void(std::optional<RunTicket>)> /*done*/) { return false; }
  // Reports a run with its log (the JSON of core/RunLog.h) and the ticket's run id; a service
  // that checks nothing just reports the score.
  virtual void ReportRun(int64_t score, std::string_view leaderboardId, const std::string& /*runId*/,
                         const std::string& /*runLogJson*/, std::function<void(bool success)> done) {
    ReportScore(score, leaderboardId, std::move(done));
  }
  // Reports still being sent; the game waits a few seconds for them as it closes.
  virtual size_t ReportsInFlight() const { return 0; }
  // The frame loop: finishes queued work and delivers the callbacks that are due.
  virtual void Poll() = 0;

  // The service the game uses: the local leaderboard unless another one was plugged in.
  static GameServices& Instance();
  static void Use(std::unique_ptr<GameServices> service);
};

}  // namespace platform
