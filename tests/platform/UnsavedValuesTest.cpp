/*
 * Checks the text form of unsaved entries in both directions. One test sends entries through
 * Encode and Decode and expects equal ones back; the other gives Decode damaged or foreign text
 * and expects false with a reason that names the trouble.
 */
#include "platform/UnsavedValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

using namespace platform;

namespace {

TEST(UnsavedValuesTest, EveryKindOfEntryComesBackAsItWasWritten) {
  // Tabs, line breaks and backslashes have a meaning in the format, so they must survive inside
  // keys and values. An empty string and "-" must also stay distinct from a missing value. The
  // length 3 keeps the NUL inside "z\0y".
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
  // The text closes with "end" and a line break: dropping four characters removes that whole line,
  // dropping one removes only the break.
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

}  // namespace
