/*
 * Runs the level-info command in-process on level texts in a temporary folder and compares its
 * exit status, stdout and log. The fixture captures stdout anew for each call, while log messages
 * gather in a list for the length of a test. One table covers texts that are read to the end or up
 * to a bad line, another the calls that are refused with status 2 and a single log message. The
 * remaining tests check the picture option through the size and bytes of the PNG it writes.
 */
#include "app/LevelInfoCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "world/LevelText.h"

namespace {

using ::testing::ElementsAre;

// A row of zone `number` from `start` to `end`, with `rest` for columns 3.. and 0 after them.
std::string Row(int number, const std::string& start, const std::string& end,
                const std::vector<int>& rest = {}) {
  // Makes 22 fields: three here and nineteen in the loop. rest[0] lands in column 3, so {0, 0, 5,
  // 0, 30} fills columns 3 to 7 and columns 8 to 21 become 0.
  std::string row = std::to_string(number) + "," + start + "," + end;
  for (std::size_t column = 3; column < 22; ++column)
    row += "," + std::to_string(column - 3 < rest.size() ? rest[column - 3] : 0);
  return row;
}

// Runs the command in a folder of its own, with stdout and the log captured.
class LevelInfoCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Log::SetQuiet(true);
    platform::Log::SetCapture(&log_);
  }
  void TearDown() override {
    // log_ dies with the fixture, so the log must not be left pointing at it.
    platform::Log::SetCapture(nullptr);
    platform::Log::SetQuiet(false);
  }

  // Each call writes the same level.txt, so a later text replaces the earlier one. Binary mode
  // keeps "\r\n" and the byte-order mark as the test gives them.
  std::string WriteFile(const std::string& bytes) {
    const std::string path = (dir_ / "level.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // out_ holds the latest call's output alone, whereas log_ keeps growing until a test clears it.
  int Run(const std::vector<std::string>& args) {
    ::testing::internal::CaptureStdout();
    const int rc = RunLevelInfoCommand(args);
    out_ = ::testing::internal::GetCapturedStdout();
    return rc;
  }

  TempFolder dir_;
  std::vector<std::string> log_;
  std::string out_;
};

TEST_F(LevelInfoCommandTest, PrintsTheZonesReadAndWhereTheImportStopped) {
  struct Case {
    std::string name, text, out;
    int rc;
  };
  // The 5 in rest[2] sits in column 5 and is expected as crowIdle, the 30 in rest[4] in column 7
  // as coinGround. The expected end belongs to the zone whose number equals the count: rows 2 and
  // 1 give zone 2's 90 although zone 1 is read last, while rows 1 and 3 have no zone 2 and so give
  // none. Zones read before a bad line are still printed.
  const Case cases[] = {
      {"whole file, only non-zero columns, shortest numbers",
       Row(1, "0", "120", {0, 0, 5, 0, 30}) + "\r\n" + Row(2, "120", "240.5", {-3}) + "\r\n" +
           Row(3, "240.5", "0.1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}) + "\n",
       "zone 1 start=0 end=120 crowIdle=5 coinGround=30\n"
       "zone 2 start=120 end=240.5 bulletSpeed=-3\n"
       "zone 3 start=240.5 end=0.1 ring=7\n"
       "zones=3 end=0.1\n",
       0},
      {"stops at a bad line", Row(1, "0", "1e3") + "\n\n" + Row(2, "0", "1"),
       "zone 1 start=0 end=1000\nzones=1 end=1000\nerror line=2: empty line\n", 1},
      {"bad first line", "1,2,3",
       "zones=0 end=none\nerror line=1: expected at least 22 fields, found 3\ncannot be finished: no zones\n", 1},
      {"empty file", "", "zones=0 end=none\ncannot be finished: no zones\n", 1},
      {"the end is the last zone's, not the last row's", Row(2, "50", "90") + "\n" + Row(1, "0", "50") + "\n",
       "zone 2 start=50 end=90\nzone 1 start=0 end=50\nzones=2 end=90\n", 0},
      {"a gap in the numbers", Row(1, "0", "50") + "\n" + Row(3, "50", "90") + "\n",
       "zone 1 start=0 end=50\nzone 3 start=50 end=90\nzones=2 end=none\ncannot be finished: zones are not numbered 1..2\n",
       1},
      {"a last zone that ends out of any run's reach", Row(1, "0", "50") + "\n" + Row(2, "50", "1e30") + "\n",
       "zone 1 start=0 end=50\nzones=1 end=50\n"
       "error line=2: column 2 (xPosEndZone): beyond the longest level (1000000 either way): '1e30'\n",
       1},
      {"a byte-order mark before the first row", "\xEF\xBB\xBF" + Row(1, "0", "50") + "\n",
       "zone 1 start=0 end=50\nzones=1 end=50\n", 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Run({WriteFile(t.text)}), t.rc);
    EXPECT_EQ(out_, t.out);
  }
  // Checked once after the loop: even the errors in a text are told on stdout and leave the log
  // empty.
  EXPECT_TRUE(log_.empty());
}

TEST_F(LevelInfoCommandTest, WrongUsageOrUnreadableFileIsTold) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::string missing = (dir_ / "missing.txt").string();
  const std::string folder = dir_.Path().string();
  // Things that are not level texts at all: each is refused at once, never read until it ends.
  const std::string fifo = (dir_ / "fifo").string();
  // Nothing opens the other end of this pipe, so a blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = (dir_ / "zeros.txt").string();
  std::filesystem::create_symlink("/dev/zero", zeros);
  const std::string huge = (dir_ / "huge.txt").string();
  // The file has to exist before resize_file can grow it, here to one byte over the limit.
  std::ofstream(huge).close();
  std::filesystem::resize_file(huge, kMaxLevelTextBytes + 1);
  const Case cases[] = {
      {{fifo}, "level-info: cannot read '" + fifo + "': it is a pipe (FIFO), not a regular file"},
      {{zeros}, "level-info: cannot read '" + zeros + "': it is a device, not a regular file"},
      {{huge}, "level-info: cannot read '" + huge + "': it is larger than 4194304 bytes"},
      {{}, "usage: runner level-info FILE [--picture OUT.png [--seed N]]"},
      {{"a", "b"}, "usage: runner level-info FILE [--picture OUT.png [--seed N]]"},
      {{missing}, "level-info: cannot read '" + missing + "': No such file or directory"},
      {{folder}, "level-info: cannot read '" + folder + "': it is a folder"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.message);
    // Messages of the case before would still be in the list, and ElementsAre accepts this call's
    // single message and nothing more.
    log_.clear();
    EXPECT_EQ(Run(t.args), 2);
    EXPECT_EQ(out_, "");
    EXPECT_THAT(log_, ElementsAre(t.message));
  }
}

}  // namespace

namespace {

// A PNG's width and height, from its header.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
  // The first 24 bytes of a PNG are 8 of signature, 8 of chunk length and type, then the width at
  // 16 and the height at 20. The buffer starts zeroed, so a missing file reads as 0 by 0.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG numbers are big-endian. Each byte is widened to uint32_t before its shift, since 128 or
  // more shifted by 24 does not fit an int. The bytes 00 00 14 E0 give 5344.
  const auto be = [&](int at) {
    return uint32_t{header[at]} << 24 | uint32_t{header[at + 1]} << 16 | uint32_t{header[at + 2]} << 8 | header[at + 3];
  };
  return {be(16), be(20)};
}

// A file that cannot be opened gives an empty string, so two missing pictures would compare equal;
// checking the first one's size rules that out.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(LevelInfoCommandTest, DrawsTheWholeLevelAsOneStripItsItemsPlacedAsTheSeedPlacesThem) {
  // Coins, floating tiles and trees on most tiles, so two draws of them differ.
  const std::string level = WriteFile(Row(1, "20", "150", {0, 0, 0, 0, 60, 60, 0, 0, 0, 50, 0, 40}) + "\n" +
                                      Row(2, "150", "300", {0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 40}) + "\n");
  const auto picture = [&](const char* name, const char* seed) {
    const std::filesystem::path out = dir_ / name;
    EXPECT_EQ(Run({level, "--picture", out.string(), "--seed", seed}), 0) << out_;
    EXPECT_THAT(out_, ::testing::HasSubstr("picture=" + out.string() + " seed=" + seed));
    return out;
  };
  // The two runs with seed 1 write to different names so that both files remain for the
  // comparison. The level ends at 300, so the picture is 334 * 16 = 5344 pixels wide and 320 high.
  const auto one = picture("one.png", "1"), again = picture("again.png", "1"), two = picture("two.png", "2");
  // From the ground's start (22 units before 0) to 12 past the end, 16 pixels a unit.
  EXPECT_EQ(PngSize(one), (std::pair<uint32_t, uint32_t>{(22 + 300 + 12) * 16, 20 * 16}));
  EXPECT_EQ(Bytes(one), Bytes(again)) << "the same seed draws the same level";
  EXPECT_NE(Bytes(one), Bytes(two)) << "another seed places the items otherwise";
}

TEST_F(LevelInfoCommandTest, APictureNeedsAFolderThatIsThereAndASeedThatIsANumber) {
  // The level text is valid, so each status 2 below comes from the words after it.
  const std::string level = WriteFile(Row(1, "0", "100") + "\n");
  EXPECT_EQ(Run({level, "--picture", (dir_ / "no-such-folder" / "x.png").string()}), 2);
  EXPECT_EQ(Run({level, "--picture", (dir_ / "x.png").string(), "--seed", "-1"}), 2);
  EXPECT_EQ(Run({level, "--picture"}), 2);
  EXPECT_EQ(Run({level, "extra"}), 2);
  // x.png was a usable path given with a bad seed, so the refusal must come before the picture is
  // written.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
}

}  // namespace
