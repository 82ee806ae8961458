#include "engine/sdl/Startup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/StartupTimes.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlMixerBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/SqliteWarmUp.h"

namespace engine {

namespace {
void QuitOnSignal(int) { Application::Quit(); }
}  // namespace

std::unique_ptr<Runtime> StartEngine(const StartupOptions& options, std::string* error) {
  RuntimeConfig config;
  config.fixedStep = !options.realtime;
  config.scriptedTaps = options.scriptedTaps;
  config.collectStats = options.collectStats;
  auto runtime = std::make_unique<Runtime>(config);

  const bool headless = options.window.headless;
  if (!headless || options.drawHeadless) {
    const auto create = [r = runtime.get(), window = options.window](std::string* why) {
      auto renderer = SdlRenderer::Create(window, why);
      if (!renderer) return false;
      r->SetRenderer(std::move(renderer));
      return true;
    };
    if (!runtime->StartsInSteps()) {
      if (!create(error)) return nullptr;
    } else {
      // The browser's context and its programs are a task of their own; without them the page
      // cannot show the game, and says so (the page's "could not start" screen).
      runtime->RunStartStep([create] {
        std::string why;
        if (create(&why)) return;
        std::fprintf(stderr, "runner: %s\n", why.c_str());
        std::abort();
      });
      runtime->RunStartStep([r = runtime.get()] { static_cast<SdlRenderer&>(r->renderer()).sprites().WarmUp(); });
    }
  } else {
    Screen::SetSize(options.window.width, options.window.height);
  }
  if (!headless) runtime->RunStartStep([r = runtime.get()] { r->SetInput(std::make_unique<SdlInput>()); });
  if (!headless || options.soundHeadless) {
    runtime->OpenSound([] {
      SdlMixerBackend::Install();
      StartupTimes::Mark("sound");
    });
  } else {
    Audio::UseNull();
  }

  if (!options.realtime) {
    platform::Clock::UseScripted(options.clockStart.value_or(platform::Clock::Now()));
  } else if (options.clockStart) {
    platform::Clock::UseSystem(options.clockStart);
  }
  Random::Seed(options.seed.value_or(std::random_device{}()));
  // In the browser SQLite is compiled at its first calls: a share per task, not all at once
  // in the record's (platform/SqliteWarmUp.h).
  if (runtime->StartsInSteps()) {
    for (int piece = 0; piece < platform::kSqliteWarmUpPieces; ++piece)
      runtime->RunStartStep([piece] { platform::WarmUpSqlite(piece); });
  }
  // The game owns its data folder: what it cannot save at exit waits beside the record.
  runtime->RunStartStep([record = options.recordFile] {
    platform::PreferenceStore::Instance().KeepUnsavedBeside(true);
    platform::PreferenceStore::Instance().Open(record);
    StartupTimes::Mark("record");
  });

  // A closed terminal (SIGHUP) ends the game as Ctrl+C and a system shutdown do: through the
  // end of the frame and the exit path, so the last writes are saved.
  for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, QuitOnSignal);
  return runtime;
}

bool StopEngine() {
  SceneManager::Unload();
  return platform::PreferenceStore::Instance().Close() ==
         platform::PreferenceStore::CloseResult::Saved;
}

}  // namespace engine
