#include "platform/Log.h"

#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

using platform::Log;
using ::testing::ElementsAre;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogTest, EveryCallIsOneLineInEveryOutput) {
  TempFolder folder;
  const auto file = folder / "runner.log";
  std::ofstream(file) << "from an earlier run\n";
  std::vector<std::string> captured;
  Log::SetCapture(&captured);
  Log::OpenFile(file);

  Log::SetQuiet(false);  // the test runner keeps the log off the console; this test needs it on
  testing::internal::CaptureStderr();
  Log::Line("loaded level 3");
  Log::Line("two\nlines\n");
  Log::SetQuiet(true);
  Log::Line("quiet one");
  Log::SetQuiet(false);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  Log::SetCapture(nullptr);
  Log::SetQuiet(true);
  Log::Line("not captured");

  EXPECT_THAT(captured, ElementsAre("loaded level 3", "two lines", "quiet one"));
  EXPECT_EQ(stderrText, "loaded level 3\ntwo lines\n");
  EXPECT_EQ(ReadAll(file),
            "from an earlier run\nloaded level 3\ntwo lines\nquiet one\nnot captured\n");
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The disk fills in the middle of a line, stays full for another, then has room again. A size
// limit on the process stands in for the full disk: writes past it fail the way a full disk's do
// (a short write, then a refusal).
TEST(LogTest, AfterTheDiskWasFullTheFileGoesOnInWholeLines) {
  TempFolder folder;
  const auto file = folder / "runner.log";
  std::ofstream(file) << "before\n";
  Log::SetQuiet(true);
  Log::OpenFile(file);

  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit full = saved;
  full.rlim_cur = std::filesystem::file_size(file) + 5;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  Log::Line("cut in the middle");
  Log::Line("refused whole");
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);
  Log::Line("room again");
  Log::Line("and again");

  EXPECT_THAT(LinesOf(ReadAll(file)),
              ElementsAre("before", "cut i", ::testing::StartsWith("2 log lines could not be written ("),
                          "room again", "and again"));
}

}  // namespace
