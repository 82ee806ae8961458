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
  // The frame loop: finishes queued work and delivers the callbacks that are due.
  virtual void Poll() = 0;

  // The service the game uses: the local leaderboard unless another one was plugged in.
  static GameServices& Instance();
  static void Use(std::unique_ptr<GameServices> service);
};

}  // namespace platform
