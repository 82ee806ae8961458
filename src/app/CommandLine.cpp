#include "app/CommandLine.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/CheckTextsCommand.h"
#include "app/CommandLineOptions.h"
#include "app/ImportTranslationsCommand.h"
#include "app/LevelInfoCommand.h"
#include "app/PrefsCommand.h"
#include "app/ScoresCommand.h"
#include "app/TesterSession.h"
#include "content/Content.h"
#include "core/SceneNames.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/runtime/StartupTimes.h"
#include "engine/sdl/Startup.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "world/LevelText.h"
#include "world/ZoneImport.h"

namespace app {

namespace {

constexpr const char* kUsage = R"(Usage: runner [OPTIONS]
       runner prefs [--data-dir DIR] [--set Key=value]... [--reset]
       runner level-info FILE
       runner import-translations DIR
       runner scores [--data-dir DIR]
       runner check-texts

Plays the game in a window. Options:
  --help               show this text
  --scene NAME         start in scene NAME: Scene0 (the start screen, the default) or Scene1
                       (the level, skipping the start screen and its first-run set-up)
  --level FILE         the level scene plays this level text (a path as given, read from the
                       current folder when relative)
  --data-dir DIR       keep the player record and log in DIR (default: the per-user data folder)
  --window WxH         window size in pixels (default 1280x720); the window can be resized
  --fullscreen         start full screen (F11 toggles)
  --headless           no window, no sound: for tests, benchmarks and servers
  --frames N           stop after N frames
  --seed N             seed of the game's random numbers (same seed, same taps: same run)
  --taps F1,F2,...     tap at those frame numbers (the first frame is 1)
  --autoplay           let the computer play: from the start screen it presses play, taps as a
                       person would, takes every continue and goes home from the end board
                       (with --headless and no --frames the run ends once it is back home)
  --autoplay-error MS  with --autoplay: each tap reaches the game a random 0 to MS milliseconds
                       late, as a person's would (its own random numbers: the level stays the
                       seed's); 0 (the default) taps on the frame it decides
  --repeat             with --autoplay: back home, play the level again, and again (soak tests)
  --record-every-frame save a frame counter into the record every frame (kill tests: see
                       scripts/kill-test.sh)
  --press NAME@F,...   at frame F press the button whose object is named NAME, as a pointer
                       would (pauseButton, pgPlayButton, pgRestartButton, pgHomeButton,
                       continueButton, closeButton, winnerHomeButton, playButton, ...); a
                       button that is hidden or disabled then is traced "press NAME ignored"
  --offline            the device reports no internet connection (no adverts, no pack offers)
  --clock-start TIME   the wall clock starts at this local time (2026-12-24T09:00:00) and moves
                       on with game time (fixed steps) or real time (in a window): gift timers
                       can be started in one run and opened in a later one
  --realtime           run on real time (the default in a window)
  --fixed-step         every frame lasts exactly 1/60 s (the default with --headless)
  --screenshot FILE    write a PNG of the last frame drawn (with --frames N: frame N)
  --trace              print one line per game event: t=SECONDS frame=N EVENT ... (taps, jumps,
                       hits, pickups, states, "press NAME", "board NAME open|close", "gift N|full",
                       "save total=N score=N best=N", "report score=N ok|failed|skipped", ...)
  --stats              print frame-time statistics at exit

Subcommands:
  prefs                print the saved record (Key=value, sorted); --set stores a value
                       (an integer when it parses as one, a text otherwise); --reset deletes all
  level-info FILE      read a level text with the game's importer and print its zones; exits 1
                       when the level cannot be finished (no zones, or zones not numbered 1..N)
  import-translations DIR
                       turn DIR/CSV_Translations.tsv into the text table's source and the
                       fonts' character-set files, written into DIR
  scores               print the local leaderboard, best first
  check-texts          check every text in every language: a glyph for each character in the
                       font it is drawn with, and room in its label on 16:9 and tall screens
)";

// The tester's and designer's tools: `runner NAME ARGS...`.
struct Subcommand {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};
constexpr Subcommand kSubcommands[] = {
    {"prefs", RunPrefsCommand},   {"level-info", RunLevelInfoCommand}, {"import-translations", RunImportTranslationsCommand},
    {"scores", RunScoresCommand}, {"check-texts", RunCheckTextsCommand},
};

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
    for (const Subcommand& sub : kSubcommands)
      if (std::string_view(argv[1]) == sub.name) return sub.run(std::vector<std::string>(argv + 2, argv + argc));

  CommandLineOptions o;
  bool help = false;
  if (std::string error = ParseCommandLine(argc, argv, o, help); !error.empty()) {
    std::fprintf(stderr, "runner: %s\n", error.c_str());
    return 2;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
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
  content::RegisterContent(ContentFrom(o));
  engine::StartupTimes::Mark("content");
  // A run starts where a player starts: the home screen, whose creation sets up a first run's
  // record (with --level its play button opens that level text).
  const std::string scene = o.scene.value_or(std::string(scenes::Home));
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
  runtime->beforeUpdate = [&o] { o.session.BeforeUpdate(); };
  engine::SceneManager::LoadNow(scene);
  engine::StartupTimes::Mark("scene");
  runtime->Run(o.frames);

  int status = 0;
  if (!o.session.failure().empty()) {
    std::fprintf(stderr, "runner: %s\n", o.session.failure().c_str());
    status = 1;
  }
  if (o.screenshot && !runtime->renderer().SaveScreenshot(*o.screenshot)) status = 1;
  if (o.stats) std::printf("%s\n%s\n", engine::StartupTimes::Summary().c_str(), runtime->stats().Summary().c_str());
  engine::StopEngine();
  std::fflush(stdout);
  return status;
}

}  // namespace app
