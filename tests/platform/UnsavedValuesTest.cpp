#include "platform/UnsavedValues.h"

#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

using namespace platform;

namespace {

TEST(UnsavedValuesTest, EveryKindOfEntryComesBackAsItWasWritten) {
  const std::vector<UnsavedEntry> entries = {
      {"TotalCoin", 100, 150},
      {"BestScore", std::nullopt, INT_MIN},
      {"Gone", std::string("was\there"), std::nullopt},
      {"Odd\tkey\\n", std::string("a\nb\r\\c"), std::string("z\0y", 3)},
      {"", std::string(""), std::string("-")},
  };
  std::vector<UnsavedEntry> back;
  std::string why;
  ASSERT_TRUE(unsaved::Decode(unsaved::Encode(entries), back, why)) << why;
  EXPECT_EQ(back, entries);
}

TEST(UnsavedValuesTest, AnythingButAWholeFileIsRefusedWithTheReason) {
  const std::string whole = unsaved::Encode({{"TotalCoin", 1, 2}});
  const struct {
    std::string bytes;
    const char* why;
  } cases[] = {
      {"", "empty"},
      {whole.substr(0, whole.size() - 4), "no end line"},
      {whole.substr(0, whole.size() - 1), "cut short"},
      {whole + "more\n", "after its end line"},
      {"runner unsaved record 2\nend\n", "does not begin"},
      {"runner unsaved record 1\nTotalCoin\ti1\nend\n", "line 2"},
      {"runner unsaved record 1\nTotalCoin\ti1\ti99999999999\nend\n", "line 2"},
      {"runner unsaved record 1\nTotalCoin\tx1\ti2\nend\n", "line 2"},
      {"runner unsaved record 1\nTotal\\qCoin\ti1\ti2\nend\n", "line 2"},
  };
  for (const auto& c : cases) {
    std::vector<UnsavedEntry> entries;
    std::string why;
    EXPECT_FALSE(unsaved::Decode(c.bytes, entries, why)) << c.bytes;
    EXPECT_THAT(why, ::testing::HasSubstr(c.why)) << c.bytes;
  }
}

TEST(UnsavedValuesTest, WritingReplacesTheFileWholeAndLeavesNothingElse) {
  TempFolder folder;
  const auto file = folder / "record.sqlite.unsaved";
  std::string why, bytes;
  ASSERT_TRUE(unsaved::WriteWhole(file, "first", why)) << why;
  ASSERT_TRUE(unsaved::WriteWhole(file, "second", why)) << why;
  ASSERT_TRUE(unsaved::ReadAtMost(file, 100, bytes, why)) << why;
  EXPECT_EQ(bytes, "second");
  EXPECT_FALSE(unsaved::ReadAtMost(file, 3, bytes, why));
  EXPECT_THAT(why, ::testing::HasSubstr("larger than 3 bytes"));
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++files;
  EXPECT_EQ(files, 1u);
  EXPECT_FALSE(unsaved::WriteWhole(folder / "no-such-folder" / "x", "bytes", why));
}

}  // namespace
