#pragma once
// runner-verify: reads the stream of submitted runs through the consumer group, replays each,
// and writes its verdict (and a verified score on the board) in one script. A worker that dies
// mid-run leaves its entries pending; any other worker claims them once they have been idle
// for settings.claimIdleMs (XAUTOCLAIM). The verdict script decides a run only while it is
// still queued, so a run claimed from a slow worker that was not dead is never counted twice.
#include <atomic>
#include <map>
#include <vector>
#include <string>

#include "server/common/Settings.h"
#include "server/common/Store.h"

namespace server {

// What a worker decides about one run (without Redis: the rules alone).
struct Verdict {
  bool verified = false;
  std::string reason;
  int64_t score = 0;   // what the board ranks: the run's score up to its first lost life
  int64_t gameMs = 0;
};
Verdict Judge(const RunState& run, const std::string& runId, const Settings& settings);

class Verifier {
 public:
  explicit Verifier(Settings settings);
  // Works until `stop` is set (checked at least once a second).
  void Run(const std::atomic<bool>& stop);

 private:
  // Decides one entry of a board's stream (a Redis failure throws, and the entry stays pending).
  void Process(Redis& redis, int level, const std::string& entryId, const std::string& runId);
  // Takes over entries other consumers left idle; returns how many it decided.
  size_t ClaimIdle(Redis& redis);
  // Finishes the entries this worker read before and still holds.
  void ResumeOwn(Redis& redis);
  size_t ProcessEntries(Redis& redis, int level, const RedisReply& entries);
  // The blocking read of new entries: one command over every board this worker serves.
  std::vector<std::string> ReadCommand() const;

  Settings settings_;
  // The boards this worker serves (--levels), and their streams' names. One Redis takes a read
  // over every stream at once; a cluster takes one stream a command, so there each worker
  // serves one board (--levels N).
  std::map<std::string, int> streams_;
};

}  // namespace server
