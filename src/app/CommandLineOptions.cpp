/*
 * Turns the program's arguments into a CommandLineOptions, driven by one table that holds each
 * option's name, value hint, help text, section and the function that applies it. ParseCommandLine
 * walks the arguments from left to right, looks each up with FindOption and lets the entry's
 * function check and store the value. Subcommands sit in the same table but carry a run function
 * instead, which RunCommandLine calls when the first argument names one. Errors travel back as
 * text, and the caller prints them and exits.
 */
#include "app/CommandLineOptions.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "app/CheckLayoutCommand.h"
#include "app/CheckTextsCommand.h"
#include "app/ImportTranslationsCommand.h"
#include "app/LevelInfoCommand.h"
#include "app/OptionTable.h"
#include "app/PrefsCommand.h"
#include "app/ScoresCommand.h"

namespace app {

namespace {

// A whole decimal number that fits 64 bits, with an optional leading minus and nothing else.
bool ParseInt(std::string_view text, int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // All three conditions matter: from_chars stops quietly at the first character that is no digit,
  // so "12x" parses as 12 with ptr short of end. A number too large for 64 bits comes back as an
  // error code, and so does a leading plus or space.
  return ec == std::errc() && ptr == end && !text.empty();
}

using Parsed = CommandLineOptions;
using S = OptionSection;

// An entry with an empty value hint is a flag and takes no argument; any other hint makes
// ParseCommandLine consume the next one. The text after the section completes the sentence "NAME
// needs ..." in error messages, so it has to read as a noun phrase, and flags leave it empty. A
// subcommand has nullptr where options have their apply function, so it must be turned away before
// apply is called. Flags can return the assignment itself because its value is true.
constexpr Option kOptions[] = {
    // The game.
    {"--help", "", "list the options and subcommands", S::Game, "", [](std::string_view, Parsed& o) { return o.help = true; }},
    {"--version", "", "print the game's version (and the commit it was built from, when known)", S::Game, "",
     [](std::string_view, Parsed& o) { return o.version = true; }},
    {"--help-man", "", "print the manual page (roff), written from the same list as --help", S::Game, "",
     [](std::string_view, Parsed& o) { return o.manPage = true; }},
    {"--data-dir", "DIR", "keep the player record and log in DIR (default: the per-user data folder)", S::Game,
     "a folder", [](std::string_view v, Parsed& o) {
       // The view points into the argument list, so the text is copied into the options.
       o.dataDir = std::string(v);
       return true;
     }},
    {"--window", "WxH", "window size in pixels (default 1280x720); the window can be resized", S::Game,
     "WIDTHxHEIGHT, for example 1280x720", [](std::string_view v, Parsed& o) {
       const auto x = v.find('x');
       int64_t w = 0, h = 0;
       // The split is at the first x, so "1280x720x2" leaves "720x2" as the height and is refused.
       // The bounds, 160 to 16384 wide and 120 to 16384 high, are tested on the 64-bit numbers, so
       // the casts to int below cannot lose anything.
       if (x == std::string_view::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
           h < 120 || w > 16384 || h > 16384)
         return false;
       o.width = static_cast<int>(w);
       o.height = static_cast<int>(h);
       return true;
     }},
    {"--fullscreen", "", "start full screen (F11 toggles)", S::Game, "",
     [](std::string_view, Parsed& o) { return o.fullscreen = true; }},
    {"--offline", "", "the device reports no internet connection (no pack offers)", S::Game, "",
     [](std::string_view, Parsed& o) { return o.offline = true; }},
    {"--test-store", "", "a test store sells the shop's packs and completes each purchase at once (there is no real store on the desktop)",
     S::Game, "", [](std::string_view, Parsed& o) { return o.testStore = true; }},
    {"--level", "FILE",
     "the level scene plays this level text (a path as given, read from the current folder when relative)", S::Game,
     "a file", [](std::string_view v, Parsed& o) {
       // Only the path is kept here. RunCommandLine reads and checks the level text before the
       // game starts, then makes the path absolute.
       o.level = std::string(v);
       return true;
     }},
    {"--scores-url", "URL",
     "the online leaderboard at URL (http://HOST:PORT, as scripts/scores-server.sh starts it): the player is "
     "registered once, each level gets a ticket before it loads and its run log is sent when it is left, to be "
     "replayed and ranked there; the local leaderboard stays as it is",
     S::Game, "an http:// or https:// address", [](std::string_view v, Parsed& o) {
       // Only the scheme is checked, in lower case; whether a service answers there shows up when
       // it is used.
       if (!v.starts_with("http://") && !v.starts_with("https://")) return false;
       o.scoresUrl = std::string(v);
       return true;
     }},
    {"--replay", "FILE",
     "play the run log FILE (written by --run-log) back in its level: the pause button holds it, Escape leaves; "
     "the record is not changed. With --scores-url, FILE may be a run id of the online board: its verified log",
     S::Game, "a file", [](std::string_view v, Parsed& o) {
       // Kept as plain text because it may be a file or a run id: RunCommandLine takes it for a
       // run id when a scores address was given and no such file exists.
       o.replay = std::string(v);
       return true;
     }},
    {"--scene", "NAME",
     "start in scene NAME: Scene0 (the start screen, the default) or SceneN (level N, 1 to 10, skipping the start "
     "screen and its first-run set-up)",
     S::Game, "a scene name", [](std::string_view v, Parsed& o) {
       // Any name is accepted at this point; RunCommandLine refuses one that has no registered
       // scene.
       o.scene = std::string(v);
       return true;
     }},

    // Tests and level designers.
    {"--headless", "", "no window, no sound: for tests, benchmarks and servers", S::Testing, "",
     [](std::string_view, Parsed& o) { return o.headless = true; }},
    {"--sound", "",
     "with --headless: make sound all the same, through SDL's audio driver (SDL_AUDIODRIVER=disk "
     "SDL_DISKAUDIOFILE=FILE writes the mix to FILE, 16-bit stereo at 44100 Hz)",
     S::Testing, "", [](std::string_view, Parsed& o) { return o.sound = true; }},
    {"--frames", "N", "stop after N frames", S::Testing, "a number of frames from 1 to 9223372036854775807",
     [](std::string_view v, Parsed& o) { return ParseInt(v, o.frames) && o.frames >= 1; }},
    {"--seed", "N", "seed of the game's random numbers (same seed, same taps: same run)", S::Testing,
     "a whole number from 0 to 9223372036854775807", [](std::string_view v, Parsed& o) {
       // Parsed as a signed number, so the largest seed is the signed 64-bit maximum and the cast
       // to unsigned keeps the value.
       int64_t n = 0;
       if (!ParseInt(v, n) || n < 0) return false;
       o.seed = static_cast<uint64_t>(n);
       return true;
     }},
    {"--taps", "F1,F2,...", "tap at those frame numbers (the first frame is 1)", S::Testing,
     "frame numbers, for example 200,260", [](std::string_view v, Parsed& o) {
       // The bound is <= so that a trailing comma is caught: for "200," the second round starts at
       // 4, the size of the text, finds an empty piece and refuses it. After a proper last number
       // start becomes size + 1 and the loop ends.
       for (size_t start = 0; start <= v.size();) {
         size_t comma = v.find(',', start);
         if (comma == std::string_view::npos) comma = v.size();
         int64_t n = 0;
         if (!ParseInt(v.substr(start, comma - start), n) || n < 1) return false;
         // Numbers go in as they are read, so a second --taps adds to the first, and a list
         // refused halfway has already stored its earlier frames.
         o.taps.insert(n);
         start = comma + 1;
       }
       return true;
     }},
    {"--run-log", "FILE",
     "each level left writes its run log over FILE: JSON with the level, its hash, the game's version, the seed, "
     "lives, taps and presses by physics step, and the score (runner --replay FILE plays it back)",
     S::Testing, "a file", [](std::string_view v, Parsed& o) {
       // A later --run-log replaces an earlier one, as with the other options that store a single
       // value.
       o.runLog = std::string(v);
       return true;
     }},
    {"--autoplay", "",
     "let the computer play: from the start screen it presses play (the next level to play), taps as a person would, "
     "takes every continue "
     "and goes home from the end board (with --headless and no --frames the run ends once it is back home)",
     S::Testing, "", [](std::string_view, Parsed& o) { return o.autoplay = true; }},
    {"--autoplay-error", "MS",
     "with --autoplay: each tap reaches the game a random 0 to MS milliseconds late, as a person's would (its own "
     "random numbers: the level stays the seed's); 0 (the default) taps on the frame it decides",
     S::Testing, "milliseconds from 0 to 1000", [](std::string_view v, Parsed& o) {
       int64_t n = 0;
       // The range check comes before the narrowing to int, so the cast is exact.
       if (!ParseInt(v, n) || n < 0 || n > 1000) return false;
       o.autoplayErrorMs = static_cast<int>(n);
       return true;
     }},
    {"--repeat", "", "with --autoplay: back home, play on (the next level to play), and again (soak tests)", S::Testing, "",
     [](std::string_view, Parsed& o) { return o.session.levelAfterLevel = true; }},
    {"--record-every-frame", "", "save a frame counter into the record every frame (kill tests)", S::Testing, "",
     [](std::string_view, Parsed& o) { return o.session.recordEveryFrame = true; }},
    {"--press", "NAME@F,...",
     "at frame F press the button whose object is named NAME, as a pointer would (pauseButton, pgPlayButton, "
     "pgRestartButton, pgHomeButton, continueButton, closeButton, winnerHomeButton, winnerNextButton, playButton, "
     "levelMapButton, level1..level10, ...); a button that "
     "is hidden or disabled then is traced \"press NAME ignored\"",
     S::Testing, "NAME@FRAME, for example pauseButton@300",
     [](std::string_view v, Parsed& o) { return o.session.AddPresses(v); }},
    {"--clock-start", "TIME",
     "the wall clock starts at this local time (YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, for example "
     "2026-12-24T09:00:00) and moves on with game time (fixed steps) or real time (in a window): gift timers can be "
     "started in one run and opened in a later one",
     S::Testing, "a local date and time YYYY-MM-DDTHH:MM[:SS], for example 2026-12-24T09:00:00",
     [](std::string_view v, Parsed& o) { return (o.clockStart = platform::DateTime::FromLocalText(v)).has_value(); }},
    {"--realtime", "", "run on real time (the default in a window)", S::Testing, "", [](std::string_view, Parsed& o) {
       // Three states are possible: true, false, or unset, where RunCommandLine chooses real time
       // unless the run is headless. This and --fixed-step write the same field, so the later of
       // the two on the command line wins.
       o.realtime = true;
       return true;
     }},
    {"--fixed-step", "", "every frame lasts exactly 1/60 s (the default with --headless)", S::Testing, "",
     [](std::string_view, Parsed& o) {
       o.realtime = false;
       return true;
     }},
    {"--screenshot", "FILE", "write a PNG of the last frame drawn (with --frames N: frame N)", S::Testing, "a file",
     [](std::string_view v, Parsed& o) {
       // Having a file name here also makes a headless run draw its frames, since there would be
       // no picture to save otherwise.
       o.screenshot = std::string(v);
       return true;
     }},
    {"--trace", "",
     "print one line per game event: t=SECONDS frame=N EVENT ... (taps, jumps, hits, pickups, states, \"press "
     "NAME\", \"board NAME open|close\", \"gift N|full\", \"save total=N score=N best=N\", \"report score=N "
     "ok|failed|skipped\", ...)",
     S::Testing, "", [](std::string_view, Parsed& o) { return o.trace = true; }},
    {"--stats", "", "print frame-time statistics at exit", S::Testing, "",
     [](std::string_view, Parsed& o) { return o.stats = true; }},

    // The tester's and designer's tools.
    {"prefs", "[--data-dir DIR] [--set Key=value]... [--reset]",
     "print the saved record (Key=value, sorted); --set stores a value (a key the game uses takes the type and the "
     "values the game reads it with; any other key an integer when it parses as one, a text otherwise); --reset "
     "deletes all",
     S::Subcommand, "", nullptr, RunPrefsCommand},
    {"level-info", "FILE [--picture OUT.png [--seed N]]",
     "read a level text with the game's importer and print its zones; exits 1 when the level cannot be finished "
     "(no zones, or zones not numbered 1..N); --picture draws the whole level as one strip into OUT.png (ground, "
     "floating tiles, every zone's items as the level's random numbers seeded with N place them: 1 by default, the "
     "seed a run log records; and the zones' bounds and numbers), with no window",
     S::Subcommand, "", nullptr, RunLevelInfoCommand},
    {"import-translations", "DIR",
     "turn DIR/CSV_Translations.tsv into the text table's source and the fonts' character-set files, written into "
     "DIR",
     S::Subcommand, "", nullptr, RunImportTranslationsCommand},
    {"scores", "[--level N] [--all] [--data-dir DIR] [--online URL]",
     "print the local leaderboard of level N (1, the default, to 10), best first: the best 100, or every score with "
     "--all; exits 1 with the cause when the leaderboard file is damaged, locked or cannot be read. With --online "
     "URL, the online board of that service instead: its top 10 (--all: 1000) with names and run ids "
     "(runner --replay RUN_ID --scores-url URL watches one)",
     S::Subcommand, "", nullptr, RunScoresCommand},
    {"check-texts", "",
     "check every text in every language: a glyph for each character in the font it is drawn with, and room in its "
     "label on 16:9 and tall screens",
     S::Subcommand, "", nullptr, RunCheckTextsCommand},
    {"check-layout", "",
     "check every screen on a phone (844x390 CSS pixels at 3 device pixels each) and on a 1280x720 window, each "
     "in landscape and upright: every button at least 44x44 CSS pixels and overlapping none, every text drawn at "
     "12 CSS pixels or more, every board across at least 55% of the screen's width or height; exits 1 on any",
     S::Subcommand, "", nullptr, RunCheckLayoutCommand},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and keeps the table's
// order.
std::span<const Option> Options() { return kOptions; }

// Finds options and subcommands alike by exact name, so callers must look at the section before
// they use apply or run. The short form -h is not known here.
const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions)
    if (option.name == name) return &option;
  // Null tells ParseCommandLine to report an unknown option, and RunCommandLine to go on to
  // ordinary parsing.
  return nullptr;
}

// Returns an empty string on success and the error text otherwise. It stops at the first bad
// argument, and what came before it is already stored in o, so o should not be used after an
// error.
std::string ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    if (name == "-h") name = "--help";  // the one short form, as most programs take it
    const Option* option = FindOption(name);
    // A subcommand is accepted only as the first argument, which RunCommandLine has handled by
    // now. In "--headless prefs" the word prefs is therefore reported as an unknown option, and
    // its null apply is never reached.
    if (!option || option->section == OptionSection::Subcommand)
      return "unknown option '" + std::string(name) + "' (see runner --help)";
    // Built before the value is looked at, because a missing value and a rejected one share it.
    // For example, "--seed -5" ends as: --seed needs a whole number from 0 to 9223372036854775807,
    // got "-5".
    const std::string refusal = std::string(name) + " needs " + std::string(option->needs);
    std::string_view value;
    // Only a double dash marks a forgotten value, so "-5" still reaches the option's own check.
    if (!option->value.empty()) {
      // "--screenshot --trace" is a forgotten file name, not a file named "--trace".
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return refusal;
      // Moves i onto the value, so the loop's own step then goes to the next option.
      value = argv[++i];
      // An empty value names nothing: `--data-dir ''` would otherwise fall back to the player's
      // own folder and write the real record.
      if (value.empty() || !option->apply(value, o)) return refusal + ", got \"" + std::string(value) + "\"";
    } else {
      // A flag gets the empty view, and its result is ignored because flags have nothing to
      // refuse.
      option->apply(value, o);
    }
  }
  // Conflicts between options, such as --replay with --autoplay, are not looked for here;
  // RunCommandLine tests that pair itself.
  return {};
}

}  // namespace app
