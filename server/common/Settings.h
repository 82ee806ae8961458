#pragma once
// The settings of runner-scores and runner-verify, from their command lines. The signing key is
// never built in: it comes from RUNNER_SCORES_KEY in the environment or from --key-file.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "server/common/Redis.h"

namespace server {

struct Settings {
  RedisAddress redis;
  std::string key;                       // the ticket signing key (at least 32 bytes)
  std::string bind = "127.0.0.1";        // runner-scores: where it listens
  int port = 8787;
  int threads = 8;                       // runner-scores: request threads
  int64_t ticketLifetimeMs = 7LL * 24 * 3600 * 1000;  // a run may wait offline for a week
  size_t maxBodyBytes = 256 * 1024;
  std::vector<std::string> origins;      // CORS: the pages that may call the service
  int playerWritesPerMinute = 60;        // rate limits on requests that create or change
  int addressRequestsPerMinute = 600;    // ... and on every request from one address
  // The timing rule: a log may arrive no sooner after its ticket than the run's game time less
  // this slack (device clocks run a little fast or slow; a fixed part and a part per minute).
  int64_t timingSlackMs = 2000;
  double timingSlackFraction = 0.02;
  bool relaxTiming = false;              // --relax-timing: tests that send runs at once
  int64_t claimIdleMs = 30'000;          // runner-verify: a run pending this long is claimed
  std::string consumer;                  // runner-verify: its name in the consumer group
  std::set<std::string> versions;        // accepted game versions (default: this build's)
  std::set<int> levels;                  // levels that have a board (default 1..10)
};

// Reads "--name value" options; exits with a usage message on an unknown one or a bad value.
Settings ParseSettings(int argc, char** argv, const char* program, const char* usage);

}  // namespace server
