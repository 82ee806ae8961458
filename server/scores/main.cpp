// runner-scores: the scores service's HTTP API (see ScoresService.h).
#include <csignal>
#include <cstdio>

#include "core/LevelProgress.h"
#include "server/common/Store.h"
#include "server/scores/ScoresService.h"

namespace {

constexpr const char* kUsage =
    "usage: runner-scores [--port 8787] [--bind 127.0.0.1] [--redis HOST:PORT] [--key-file FILE]\n"
    "         [--origins URL,...] [--ticket-lifetime SECONDS] [--max-body BYTES] [--threads N]\n"
    "         [--player-writes-per-minute N] [--address-requests-per-minute N] [--levels 1,2,...]\n"
    "  The ticket signing key: RUNNER_SCORES_KEY in the environment, or --key-file.\n";

server::ScoresService* running = nullptr;

}  // namespace

int main(int argc, char** argv) {
  server::Settings settings = server::ParseSettings(argc, argv, "runner-scores", kUsage);
  try {
    // Boards of an earlier build take their tagged names (once; nothing to do after that).
    server::Redis redis(settings.redis);
    if (const int renamed = server::MigrateUntaggedBoards(redis, levels::kLevelCount))
      std::printf("runner-scores: %d board keys of an earlier build renamed to their hash-tagged names\n", renamed);
  } catch (const server::RedisError& e) {
    std::fprintf(stderr, "runner-scores: boards not checked for old names (%s); going on\n", e.what());
  }
  server::ScoresService service(settings);
  running = &service;
  // Stopping from a signal: httplib's stop only flips a flag and shuts the listening socket.
  std::signal(SIGTERM, [](int) { running->Stop(); });
  std::signal(SIGINT, [](int) { running->Stop(); });
  std::signal(SIGPIPE, SIG_IGN);
  std::printf("runner-scores: listening on %s:%d\n", settings.bind.c_str(), settings.port);
  std::fflush(stdout);
  if (!service.Listen()) {
    std::fprintf(stderr, "runner-scores: cannot listen on %s:%d\n", settings.bind.c_str(), settings.port);
    return 1;
  }
  return 0;
}
