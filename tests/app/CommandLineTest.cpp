// The runner program as players and testers start it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFolderLock.h"

namespace {

// Starts the built game binary through the shell and judges it from outside, by its exit status
// and its merged output. The fixture gives a test its own temporary data folder, which most runs
// receive through --data-dir, so one run can leave a record that a later run in the same test
// reads back. In the cases here, status 2 means that the request was refused, 1 that the run could
// not do its work, and 0 success. Trace lines printed by the game serve as the evidence of what
// happened on which frame.
struct Outcome {
  int status;
  std::string out;
};

// Runs the game binary through the shell with `args`, standard error folded into the output.
Outcome Runner(const std::string& args, const std::string& env = "") {
  // `env` is pasted in front of the command, so it can hold an env call or a "cd ... &&". The
  // shell parses `args` as well, so callers must quote paths themselves.
  const std::string command = env + " \"" RUNNER_BINARY "\" " + args + " 2>&1";
  Outcome r{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  // Status stays -1 when the shell cannot be started, a value that no normal exit gives.
  if (!pipe) return r;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) r.out += buffer.data();
  // Closed only after reading to the end of the output; closing earlier could break off a program
  // that is still writing.
  const int raw = pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folders. Tests
    // in one process reuse the name one after another, which works because TearDown removes the
    // folder.
    dir = std::filesystem::temp_directory_path() / ("runner-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string DataDir() const { return "--data-dir \"" + dir.string() + "\""; }
  std::filesystem::path dir;
};

TEST_F(CommandLineTest, ASecondCopyOnTheSameDataFolderSaysSoInOneLineAndStops) {
  // The test process itself holds the lock in place of a first copy. The optional lets it be
  // released halfway through the test by reset().
  std::optional<platform::DataFolderLock> first(std::in_place, dir, "game");  // the first copy
  const Outcome second = Runner("--headless --frames 3 " + DataDir());
  EXPECT_EQ(second.status, 1);
  // The pattern must match the whole output, so an extra line before or after the message fails.
  EXPECT_THAT(second.out, ::testing::MatchesRegex("runner: the data folder .* is in use by another copy "
                                                  "of the game, process [0-9]+; one copy of the game "
                                                  "runs on a data folder at a time\n"));
  EXPECT_FALSE(std::filesystem::exists(dir / "record.sqlite")) << "the second copy touched nothing";
  first.reset();
  // The same command succeeds once the lock is gone, so it was the lock that stopped it before.
  EXPECT_EQ(Runner("--headless --frames 3 " + DataDir()).status, 0);
}

TEST_F(CommandLineTest, HelpListsTheOptionsAndBadOptionsAreRefused) {
  Outcome help = Runner("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option :
       {"--headless", "--frames", "--screenshot", "--trace", "--taps", "--autoplay", "--level", "--press", "scores"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  Outcome bad = Runner("--frames zero");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--frames"), std::string::npos);
  // In turn: no frame, an empty frame, an empty name, frame 0, and a list whose first entry is
  // good and second is not. One bad entry refuses the whole list.
  for (const char* press : {"pauseButton", "pauseButton@", "@10", "pauseButton@0", "a@1,b@x"}) {
    Outcome r = Runner(std::string("--press ") + press);
    EXPECT_EQ(r.status, 2) << press;
    EXPECT_NE(r.out.find("--press needs NAME@FRAME"), std::string::npos) << press;
  }
}

TEST_F(CommandLineTest, ValuesThatDoNotFitOrAreTheNextOptionAreRefusedBeforeAnythingRuns) {
  // The folder "missing" is never made. The run must refuse the path and not create the folder,
  // which is checked after the loop.
  const std::string shot = (dir / "missing" / "shot.png").string();
  struct Case {
    std::string args, message;
  };
  // The twenty nines exceed even an unsigned 64-bit number, and 9223372036854775808 is one more
  // than the largest signed one. The other rows cover an option standing where a file name
  // belongs, a number out of range, a folder that is not there, and times with a leading space or
  // single digits.
  const Case cases[] = {
      {"--seed 99999999999999999999", "--seed needs a whole number"},
      {"--frames 9223372036854775808", "--frames needs a number of frames"},
      {"--taps 5,99999999999999999999", "--taps needs frame numbers"},
      {"--window 99999999999999999999x720", "--window needs WIDTHxHEIGHT"},
      {"--screenshot --trace --frames 3", "--screenshot needs a file"},
      {"--level --autoplay", "--level needs a file"},
      {"--autoplay --autoplay-error 1001", "--autoplay-error needs milliseconds"},
      {"--frames 3 --screenshot \"" + shot + "\"", "there is no folder"},
      {"--clock-start \" 2026-12-24T09:00\"", "--clock-start needs a local date and time"},
      {"--clock-start 2026-1-1T1:1", "--clock-start needs a local date and time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = Runner(c.args + " --headless " + DataDir());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  // Would exist in the working directory if --screenshot had taken the next option as its file
  // name.
  EXPECT_FALSE(std::filesystem::exists("--trace"));
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));

  // An empty folder name is refused before the player's own folder is touched.
  const std::filesystem::path home = dir / "home";
  const Outcome empty = Runner("--headless --frames 3 --data-dir ''",
                               "env HOME=\"" + home.string() + "\" XDG_DATA_HOME=\"" + home.string() + "\"");
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.out, "runner: --data-dir needs a folder, got \"\"\n");
  // These two subcommands answer the empty folder name with their usage text instead of the
  // one-line message above.
  for (const char* tool : {"prefs --set LifeNumber=9", "scores"}) {
    const Outcome r = Runner(std::string(tool) + " --data-dir ''",
                             "env HOME=\"" + home.string() + "\" XDG_DATA_HOME=\"" + home.string() + "\"");
    EXPECT_EQ(r.status, 2) << tool;
    EXPECT_NE(r.out.find("usage: runner "), std::string::npos) << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(home));
}

// A screenshot onto a full disk is a failure, not a truncated picture and exit 0 (root only:
// the full disk is a tiny tmpfs).
TEST_F(CommandLineTest, AScreenshotOntoAFullDiskFailsAndLeavesNoHalfFile) {
  const std::filesystem::path full = dir / "full";
  std::filesystem::create_directories(full);
  // Mounting needs rights that a normal user lacks, so the test is skipped there instead of
  // failing.
  if (std::system(("mount -t tmpfs -o size=64k tmpfs \"" + full.string() + "\" 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  const Outcome r = Runner("--headless --frames 3 --screenshot \"" + (full / "shot.png").string() + "\" " + DataDir());
  // Looked up before the unmount, which takes the tmpfs and its files away. The name ending in
  // .writing is checked too, so that a partly written file is not left under it.
  const bool left = std::filesystem::exists(full / "shot.png") || std::filesystem::exists(full / "shot.png.writing");
  // Must come before TearDown, because a folder that is still a mount point cannot be removed.
  EXPECT_EQ(std::system(("umount \"" + full.string() + "\"").c_str()), 0) << "the test's tmpfs stays mounted";
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("screenshot: cannot save " + (full / "shot.png").string() + ": No space left on device"),
            std::string::npos)
      << r.out;
  EXPECT_FALSE(left);
}

// One version: the project's, which the package's changelog names and --version prints.
TEST_F(CommandLineTest, VersionIsTheProjectsAndThePackages) {
  std::ifstream changelog(RUNNER_SOURCE_DIR "/debian/changelog");
  std::string first;
  std::getline(changelog, first);
  // Takes the text between the first pair of brackets. In "x (1.2) y" they stand at 2 and 6, so 6
  // - 2 - 1 = 3 characters are copied from position 3, giving "1.2".
  const std::string package = first.substr(first.find('(') + 1, first.find(')') - first.find('(') - 1);
  EXPECT_EQ(package, RUNNER_PROJECT_VERSION) << first;
  const Outcome r = Runner("--version");
  EXPECT_EQ(r.status, 0);
  // The version may stand alone or be followed by a bracketed addition; rfind with position 0
  // tests only the start of the output.
  EXPECT_TRUE(r.out == "runner " + package + "\n" || r.out.rfind("runner " + package + " (", 0) == 0) << r.out;
}

TEST_F(CommandLineTest, TheReadmesAutoplayRunOnAFreshRecordStartsHomeWinsAndIsReported) {
  Outcome r = Runner("--headless --autoplay --trace --stats --seed 3 " + DataDir());
  EXPECT_EQ(r.status, 0) << r.out;
  // Checks only that these texts are present, in any order. The order that matters is compared
  // below.
  for (const char* event : {"frame=0 scene Scene0", "press playButton", "scene Scene1", "board winnerBoard open",
                            "press winnerHomeButton", "save total=", " ok\n", "frames="})
    EXPECT_NE(r.out.find(event), std::string::npos) << event << "\n" << r.out;
  EXPECT_EQ(r.out.find("gift 0"), std::string::npos);
  EXPECT_EQ(r.out.find("report score=0"), std::string::npos);
  // The run also starts in Scene0, so the last mention has to be compared, and it must come after
  // the save.
  EXPECT_GT(r.out.rfind("scene Scene0"), r.out.find("save total=")) << "it ends back home";
  const size_t report = r.out.find("report score=");
  ASSERT_NE(report, std::string::npos);
  // "report score=" has 13 characters, so the score starts 13 past its position and runs up to the
  // next space.
  const std::string score = r.out.substr(report + 13, r.out.find(' ', report + 13) - report - 13);
  Outcome scores = Runner("scores " + DataDir());
  EXPECT_EQ(scores.status, 0);
  // A second process reads the score back from the data folder, where on a fresh record it must
  // stand first.
  EXPECT_NE(scores.out.find("1. " + score + " "), std::string::npos) << scores.out;
}

TEST_F(CommandLineTest, PressesGoToVisibleButtonsByNameAndOthersAreIgnored) {
  Outcome r = Runner("--headless --frames 40 --trace --press pgPlayButton@5,playButton@20 " + DataDir());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("frame=5 press pgPlayButton ignored"), std::string::npos) << r.out;
  // The line break right after the name tells a press that was taken from one marked "ignored".
  EXPECT_NE(r.out.find("frame=20 press playButton\n"), std::string::npos) << r.out;
  // Play opens the loading scene, which opens the level on its first frame.
  EXPECT_NE(r.out.find("frame=20 scene SceneLoading"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("frame=21 scene Scene1"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, LevelTextsAreReadFromWhereTheyAreAndAnUnfinishableOneEndsAnAutoplayRun) {
  // Starts with the UTF-8 byte order mark, which the reader must accept before the first number.
  // The literal is split because the 1 would otherwise be read as part of the last hex escape. The
  // temporary stream closes at the end of the statement, so the text is on disk before the game
  // starts.
  std::ofstream(dir / "flat.txt") << "\xEF\xBB\xBF" "1,0,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
  std::ofstream(dir / "empty.txt") << "";
  // The game starts inside the data folder, so the plain file names below only work if they are
  // resolved against the current directory.
  const std::string here = "cd \"" + dir.string() + "\" &&";
  Outcome relative = Runner("--headless --autoplay --trace --level flat.txt " + DataDir(), here);
  EXPECT_EQ(relative.status, 0) << relative.out;
  EXPECT_NE(relative.out.find("state Play->Winner"), std::string::npos) << relative.out;

  Outcome folder = Runner("--headless --frames 5 --level . " + DataDir(), here);
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.out.find("cannot read the level text '.': it is a folder"), std::string::npos) << folder.out;
  Outcome missing = Runner("--headless --frames 5 --level nowhere.txt " + DataDir(), here);
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.out.find("No such file"), std::string::npos) << missing.out;

  // A pipe nobody writes is refused, not waited on; a level that no run could finish never starts.
  ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
  Outcome fifo = Runner("--headless --frames 5 --level fifo.txt " + DataDir(), here);
  EXPECT_EQ(fifo.status, 2);
  EXPECT_NE(fifo.out.find("it is a pipe (FIFO)"), std::string::npos) << fifo.out;
  std::ofstream(dir / "far.txt") << "1,0,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                    "2,30,1e30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
  Outcome far = Runner("--headless --autoplay --trace --level far.txt " + DataDir(), here);
  EXPECT_EQ(far.status, 2);
  EXPECT_NE(far.out.find("cannot be played: line 2: column 2 (xPosEndZone): beyond the longest level"),
            std::string::npos)
      << far.out;
  EXPECT_EQ(far.out.find("state Wait->Play"), std::string::npos) << far.out;

  // The empty text is not refused as an option: the run fails with 1, because there is no last
  // zone.
  Outcome empty = Runner("--headless --autoplay --level empty.txt " + DataDir(), here);
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.out.find("no last zone"), std::string::npos) << empty.out;
}

TEST_F(CommandLineTest, WithoutADisplayAndWithoutHeadlessItSaysSoAndExitsWithTwo) {
  // Both variables are removed for this one run, so the result does not depend on the desktop the
  // tests run under.
  Outcome r = Runner(DataDir() + " --frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("no display"), std::string::npos) << r.out;
}

TEST_F(CommandLineTest, HeadlessLevelTracesItsEventsAndWritesAScreenshot) {
  // A separate process stores the lives in the same data folder, where the level run below finds
  // them.
  Runner("prefs " + DataDir() + " --set LifeNumber=5");
  const std::string shot = (dir / "frame.png").string();
  Outcome r = Runner("--headless --scene Scene1 --seed 2 --frames 240 --taps 200 --trace --stats " + DataDir() +
                 " --screenshot \"" + shot + "\"");
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* event : {"frame=0 scene Scene1", "state Wait->Play", "frame=200 tap", "jump", "frames=240 ",
                            "startup_ms="})
    EXPECT_NE(r.out.find(event), std::string::npos) << event << "\n" << r.out;
  // file_size throws if the file is missing, so a run without a picture fails here as well as one
  // with a tiny file.
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace

// A gift timer started in one run on a scripted clock opens in a later run after its interval;
// the game's own advert loads offline too.
TEST_F(CommandLineTest, AGiftTimerStartedInOneRunOpensInALaterOne) {
  Outcome first = Runner("--headless --frames 10 --trace --clock-start 2026-12-24T09:00:00 --press btnUnlock1@5 " +
                         DataDir());
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_NE(first.out.find("frame=5 slot 1 InProgress"), std::string::npos) << first.out;
  // Four minutes after the start the slot must still be closed; the next run, at six minutes,
  // finds it open. All the runs share one data folder, which carries the timer between them.
  Outcome early = Runner("--headless --frames 10 --trace --clock-start 2026-12-24T09:04:00 " + DataDir());
  EXPECT_EQ(early.out.find("slot 1 Open"), std::string::npos) << early.out;
  Outcome later = Runner("--headless --frames 10 --trace --offline --clock-start 2026-12-24T09:06:00 "
                         "--press btnOpen1@5 " + DataDir());
  // The slot opens on frame 1, before the button press on frame 5 that collects the gift.
  EXPECT_NE(later.out.find("frame=1 slot 1 Open"), std::string::npos) << later.out;
  EXPECT_NE(later.out.find("frame=5 grant lives="), std::string::npos) << later.out;
  EXPECT_NE(later.out.find("Ad Loaded: Rewarded_Android"), std::string::npos) << later.out;
  Outcome prefs = Runner("prefs " + DataDir());
  EXPECT_NE(prefs.out.find("SlotStatus1=Done"), std::string::npos) << prefs.out;
  // The line break belongs to the search text; without it a count such as 50 would match too.
  EXPECT_EQ(prefs.out.find("LifeNumber=5\n"), std::string::npos) << "the gift added lives";
  EXPECT_EQ(Runner("--headless --clock-start tomorrow " + DataDir()).status, 2);
}

// A computer-played level leaves its run log; --replay plays it back to the same score without
// touching the record, and a log that is not one, or is of another level text, is refused.
TEST_F(CommandLineTest, ALevelsRunLogReplaysToItsScoreAndLeavesTheRecordAlone) {
  const std::filesystem::path log = dir / "run.json";
  const Outcome played = Runner("--headless --autoplay --seed 5 --trace --run-log \"" + log.string() + "\" " + DataDir());
  ASSERT_EQ(played.status, 0) << played.out;
  // " save total=T score=S": the coins saved and the level's score. (Read by hand: std::regex
  // under GCC 12 with the sanitizers at -O2 warns of an uninitialised std::function inside it.)
  std::string saved[3];
  {
    // For " save total=12 score=340" the digits after the first label give 12, the next seven
    // characters must be " score=", and the digits after them give 340. They go into saved[1] and
    // saved[2].
    const auto at = played.out.find(" save total=");
    ASSERT_NE(at, std::string::npos) << played.out;
    const auto total = at + std::string_view(" save total=").size();
    const auto totalEnd = played.out.find_first_not_of("0123456789", total);
    ASSERT_EQ(played.out.compare(totalEnd, 7, " score="), 0) << played.out;
    const auto scoreEnd = played.out.find_first_not_of("0123456789", totalEnd + 7);
    saved[1] = played.out.substr(total, totalEnd - total);
    saved[2] = played.out.substr(totalEnd + 7, scoreEnd - totalEnd - 7);
    ASSERT_FALSE(saved[1].empty() || saved[2].empty()) << played.out;
  }
  std::ifstream in(log);
  // The brackets around the first iterator keep this from being read as a function declaration.
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(json.find("\"score\":" + saved[2]), std::string::npos) << json;

  const Outcome replayed = Runner("--headless --trace --replay \"" + log.string() + "\" " + DataDir());
  ASSERT_EQ(replayed.status, 0) << replayed.out;
  // The space after the score makes the whole number match, not just its first digits.
  EXPECT_NE(replayed.out.find("replay end score=" + saved[2] + " "), std::string::npos) << replayed.out;
  EXPECT_EQ(replayed.out.find(" save total="), std::string::npos) << "a replay earns nothing";
  const Outcome prefs = Runner("prefs " + DataDir());
  // Read after the replay, so coins paid out a second time would show up in the total.
  EXPECT_NE(prefs.out.find("TotalCoin=" + saved[1] + "\n"), std::string::npos) << "the coins once: " << prefs.out;

  // Well-formed JSON with a level and a score is not enough to pass as a run log.
  std::ofstream(dir / "bad.json") << R"({"level":1,"score":1.5})";
  const Outcome bad = Runner("--headless --replay \"" + (dir / "bad.json").string() + "\" " + DataDir());
  EXPECT_EQ(bad.status, 2);
  EXPECT_THAT(bad.out, ::testing::HasSubstr("is not a run log"));
  // A level text that differs from the one the log was played on, so the replay must be refused.
  std::ofstream(dir / "other.txt") << "1,20,400,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
  const Outcome other =
      Runner("--headless --replay \"" + log.string() + "\" --level \"" + (dir / "other.txt").string() + "\" " + DataDir());
  EXPECT_EQ(other.status, 2);
  EXPECT_THAT(other.out, ::testing::HasSubstr("was played on another text of level 1"));
}
