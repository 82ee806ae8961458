#include "app/CommandLine.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/CommandLineOptions.h"
#include "app/OnlineCommands.h"
#include "app/OptionTable.h"
#include "app/RunLogFiles.h"
#include "app/TesterSession.h"
#include "content/Content.h"
#include "core/SceneNames.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/runtime/StartupTimes.h"
#include "engine/sdl/Startup.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/HttpClient.h"
#include "platform/LocalLeaderboard.h"
#include "platform/Log.h"
#include "platform/OnlineScores.h"
#include "replay/Replay.h"
#include "platform/PurchaseService.h"
#include "world/LevelText.h"
#include "world/ZoneImport.h"

namespace app {

namespace {

content::ContentOptions ContentFrom(const CommandLineOptions& o) {
  content::ContentOptions c;
  c.levelFile = o.level;
  c.autoplay = o.autoplay;
  c.autoplayErrorMs = o.autoplayErrorMs;
  c.autoplaySeed = o.seed.value_or(0);
  return c;
}

engine::StartupOptions StartupFrom(const CommandLineOptions& o) {
  engine::StartupOptions start;
  start.window.width = o.width;
  start.window.height = o.height;
  start.window.fullscreen = o.fullscreen;
  start.window.headless = o.headless;
  start.drawHeadless = o.screenshot.has_value();
  start.soundHeadless = o.sound;
  start.realtime = o.realtime.value_or(!o.headless);
  start.scriptedTaps = o.taps;
  start.collectStats = o.stats;
  start.seed = o.seed;
  start.recordFile = platform::Device::RecordFile();
  start.clockStart = o.clockStart;
  return start;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  engine::StartupTimes::Begin();
  // Number conventions follow the player's locale (level texts read floats with them).
  std::setlocale(LC_ALL, "");
  if (argc >= 2)
    if (const Option* sub = FindOption(argv[1]); sub && sub->section == OptionSection::Subcommand)
      return sub->run(std::vector<std::string>(argv + 2, argv + argc));

  CommandLineOptions o;
  if (std::string error = ParseCommandLine(argc, argv, o); !error.empty()) {
    std::fprintf(stderr, "runner: %s\n", error.c_str());
    return 2;
  }
  if (o.help || o.version || o.manPage) {
    const std::string text = o.help ? HelpText() : o.version ? VersionLine() + "\n" : ManPage();
    std::fputs(text.c_str(), stdout);
    // Written into a pipe or a file (the build captures the manual page), a failed write is an error.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }

  if (o.screenshot) {
    // Written only into a folder that is there: a mistyped folder is an error before the run, not
    // a new folder tree after it.
    const std::filesystem::path folder = std::filesystem::path(*o.screenshot).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "runner: --screenshot: there is no folder '%s'\n", folder.string().c_str());
      return 2;
    }
  }
  if (o.dataDir) platform::Device::SetDataFolder(*o.dataDir);
  if (o.offline) platform::Device::OverrideReachability(false);
  if (o.testStore) platform::PurchaseService::Use(std::make_unique<platform::TestStore>());
  // Before anything is written there, the log included: a second copy leaves the folder alone.
  const platform::DataFolderLock folderLock(platform::Device::DataFolder(), "game");
  if (folderLock.HeldByAnother()) {
    std::fprintf(stderr, "runner: the data folder %s is in use by %s; one copy of the game runs on a data folder at a time\n",
                 platform::Device::DataFolder().string().c_str(), folderLock.Holder().c_str());
    return 1;
  }
  platform::Log::OpenFile(platform::Device::DataFolder() / "runner.log");
  engine::Trace::Enable(o.trace);

  if (o.level) {
    // A level text is read where the tester points, not among the game's own files. It is
    // checked whole before the run: a level that stops at a bad row would be played (or
    // computer-played) as a shorter level than the one written.
    std::string text, why;
    if (!ReadLevelTextFile(*o.level, text, why)) {
      std::fprintf(stderr, "runner: cannot read the level text '%s': %s\n", o.level->c_str(), why.c_str());
      return 2;
    }
    try {
      ZoneTable zones;
      ImportLevelText(text, zones);
    } catch (const LevelTextError& e) {
      std::fprintf(stderr, "runner: the level text '%s' cannot be played: %s\n", o.level->c_str(), e.what());
      return 2;
    }
    o.level = std::filesystem::absolute(*o.level).string();
  }
  RunLog replayed;
  std::string replayedName;  // whose run, when it came from the online board
  if (o.replay && o.autoplay) {
    std::fprintf(stderr, "runner: --replay plays the log's own taps; it does not go with --autoplay\n");
    return 2;
  }
  if (o.replay && o.scoresUrl && !std::filesystem::exists(*o.replay)) {
    // A run of the online board, by its id: its verified log, as its player played it.
    std::string error;
    std::string& name = replayedName;
    if (!FetchRunLog(*o.scoresUrl, *o.replay, replayed, name, error)) {
      std::fprintf(stderr, "runner: %s\n", error.c_str());
      return 2;
    }
    if (replay::KnownLevelHash(replayed.level).value_or("") != replayed.levelHash) {
      std::fprintf(stderr, "runner: the run %s was played on a level text this game has not\n", o.replay->c_str());
      return 2;
    }
    platform::Log::Line("replaying run " + *o.replay + " by " + name);
  } else if (o.replay) {
    std::string error;
    if (!ReadReplay(*o.replay, o.level.value_or(""), replayed, error)) {
      std::fprintf(stderr, "runner: %s\n", error.c_str());
      return 2;
    }
  }
  if (o.runLog) WriteRunLogsTo(*o.runLog);
  // The build may name a service (the browser build's page); the command line (or the page's
  // address, ?scores-url=...) names another.
  if (!o.scoresUrl && std::string_view(RUNNER_DEFAULT_SCORES_URL).starts_with("http")) o.scoresUrl = RUNNER_DEFAULT_SCORES_URL;
  if (o.scoresUrl) {
    auto online = std::make_unique<platform::OnlineScores>(*o.scoresUrl, std::make_unique<platform::LocalLeaderboard>(),
                                                           platform::HttpClient::Make());
    online->trace = [](const std::string& line) { engine::Trace::Event(line); };
    platform::GameServices::Use(std::move(online));
  }
  content::RegisterContent(ContentFrom(o));
  engine::StartupTimes::Mark("content");
  // A run starts where a player starts: the home screen, whose creation sets up a first run's
  // record (with --level its play button opens that level text).
  std::string scene = o.scene.value_or(std::string(scenes::Home));
  if (o.replay) scene = scenes::Level(replayed.level);
  if (!engine::SceneManager::Has(scene)) {
    std::fprintf(stderr, "runner: there is no scene '%s'\n", scene.c_str());
    return 2;
  }

  std::string error;
  auto runtime = engine::StartEngine(StartupFrom(o), &error);
  if (!runtime) {
    std::fprintf(stderr, "runner: %s\n", error.c_str());
    return 2;
  }

  o.session.autoplay = o.autoplay;
  o.session.quitBackHome = o.autoplay && o.headless && o.frames == 0 && !o.session.levelAfterLevel;
  bool replayPlayed = false;
  runtime->beforeUpdate = [&o, &scene, &replayed, &replayPlayed] {
    if (o.replay) {
      // A replay is over once its level is left; headless, once its log is played through.
      if (engine::SceneManager::ActiveSceneName() != scene) engine::Application::Quit();
      if (!replayPlayed && ReplayPlayedThrough(replayed)) {
        replayPlayed = true;
        if (o.headless) engine::Application::Quit();
      }
    }
    o.session.BeforeUpdate();
  };
  // After the record is open (the replay sets it aside), in a step of the start of its own.
  runtime->RunStartStep([&o, &scene, &replayed, &replayedName] {
    if (o.replay) {
      // A file's run is named by its file in the level's banner.
      const bool online = !replayedName.empty();
      BeginReplay(replayed, online ? *o.replay : std::string(),
                  online ? replayedName : std::filesystem::path(*o.replay).filename().string());
    }
    engine::SceneManager::LoadNow(scene);
    engine::StartupTimes::Mark("scene");
  });
  runtime->Run(o.frames);
  // Runs on their way to the online board get a few seconds; what is still unsent waits in the
  // record for the next start.
  platform::GameServices& services = platform::GameServices::Instance();
  for (int i = 0; i < 150 && services.ReportsInFlight() > 0; ++i) {
    services.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  int status = 0;
  if (!o.session.failure().empty()) {
    std::fprintf(stderr, "runner: %s\n", o.session.failure().c_str());
    status = 1;
  }
  if (o.screenshot && !runtime->renderer().SaveScreenshot(*o.screenshot)) status = 1;
  if (o.stats) std::printf("%s\n%s\n", engine::StartupTimes::Summary().c_str(), runtime->stats().Summary().c_str());
  if (!engine::StopEngine()) {
    std::fprintf(stderr, "runner: not all progress could be saved to the record; %s says why\n",
                 (platform::Device::DataFolder() / "runner.log").string().c_str());
    if (status == 0) status = 1;
  }
  std::fflush(stdout);
  return status;
}

}  // namespace app
