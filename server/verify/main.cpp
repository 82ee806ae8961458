// runner-verify: a verification worker (see Verifier.h). Run as many as there are cores to spare.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

#include "engine/audio/Audio.h"
#include "platform/GameServices.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "server/verify/Verifier.h"

namespace {

constexpr const char* kUsage =
    "usage: runner-verify [--redis HOST:PORT] [--key-file FILE] [--consumer NAME] [--claim-idle SECONDS]\n"
    "         [--ticket-lifetime SECONDS] [--versions V,...] [--levels 1,2,...] [--relax-timing]\n"
    "  The ticket signing key: RUNNER_SCORES_KEY in the environment, or --key-file.\n"
    "  --relax-timing accepts runs sent sooner than they can be played (fast tests only).\n";

std::atomic<bool> stopping{false};

}  // namespace

int main(int argc, char** argv) {
  const server::Settings settings = server::ParseSettings(argc, argv, "runner-verify", kUsage);
  // The replays play the game headless: no sound device, the game's log lines kept off the
  // console, and a level's report of its score going to a board in memory, never to a file.
  platform::Log::SetQuiet(true);
  engine::Audio::UseNull();
  platform::GameServices::Use(std::make_unique<platform::LocalLeaderboard>(":memory:"));
  std::signal(SIGTERM, [](int) { stopping = true; });
  std::signal(SIGINT, [](int) { stopping = true; });
  std::printf("runner-verify: %s reading the runs of %zu boards on %s:%d\n", settings.consumer.c_str(),
              settings.levels.size(), settings.redis.host.c_str(), settings.redis.port);
  std::fflush(stdout);
  server::Verifier(settings).Run(stopping);
  return 0;
}
