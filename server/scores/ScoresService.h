#pragma once
// runner-scores: the HTTP API. It keeps nothing itself (every request reads and writes Redis),
// so any number of copies can stand behind a balancer.
//   POST  /v1/players           {"name"} -> {"player_id","secret","name"}
//   PATCH /v1/players/me        {"name"} -> {"player_id","name"}
//   POST  /v1/runs              {"level"} -> {"run_id","seed","ticket"}
//   PUT   /v1/runs/{id}         the run log -> 202 {"status":"queued"} (or 422 rejected, reason)
//   GET   /v1/runs/{id}         {"status"} queued | verified + "score" | rejected + "reason"
//   GET   /v1/runs/{id}/log     a verified run's log, the player's name, no secret (public)
//   GET   /v1/boards/{board}?top=N&around=PLAYER   (public)
//   GET   /v1/health            (public)
// Requests that create or change something carry "Authorization: Bearer SECRET".
#include <memory>

#include "server/common/Settings.h"

namespace httplib {
class Server;
}

namespace server {

class ScoresService {
 public:
  explicit ScoresService(Settings settings);
  ~ScoresService();
  // Listens on settings.bind:settings.port until Stop; false when the port cannot be had.
  bool Listen();
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
