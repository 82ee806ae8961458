#include "platform/Log.h"

#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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

}  // namespace
