/*
 * Checks how instants become text and come back, and how the one clock behind the static Clock
 * calls runs when scripted or following the system. Expected instants are built from UTC fields,
 * so they hold in whatever zone a test has chosen. Clock mode and TZ belong to the whole process:
 * tests that switch the clock end on UseSystem(), and the zone tests restore TZ through their
 * fixture.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using platform::Clock;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// timegm reads the fields as UTC whatever TZ says, where mktime would use the local zone. An
// instant before 1970 comes out negative: 1969-12-31 23:59:59 is -1, one second of ticks below the
// Unix epoch.
DateTime FromUtc(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return {DateTime::kUnixEpochTicks +
          static_cast<int64_t>(timegm(&tm)) * TimeSpan::kTicksPerSecond};
}

TEST(ClockTest, BinaryTextIsNegativeAndReadsBackToTheSameInstant) {
  const DateTime cases[] = {
      DateTime{0},                                             // 0001-01-01
      FromUtc(1969, 12, 31, 23, 59, 59),                       // before the Unix epoch
      FromUtc(2026, 12, 22, 18, 34, 5) + TimeSpan{1'234'567},  // with sub-second ticks
      DateTime{3'155'378'975'999'999'999},                     // 9999-12-31 23:59:59.9999999
  };
  for (const DateTime& when : cases) {
    const std::string text = when.ToBinaryText();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.front(), '-');
    const std::optional<DateTime> back = DateTime::FromBinaryText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, when);
  }
}

// The text is a signed 64-bit number with the ticks below the kind bits. The last case is -2^63 +
// 3155378976000000000, one tick more than the largest value in the round-trip test above.
TEST(ClockTest, BadBinaryTextIsRejected) {
  const char* cases[] = {
      "",
      "abc",
      "-123x",
      " -123",
      "-99999999999999999999",  // beyond 64 bits
      "-1",                     // both kind bits set: no such kind
      "-6067993060854775808",   // local mark, but one tick past the year 9999
  };
  for (const char* text : cases) EXPECT_FALSE(DateTime::FromBinaryText(text)) << '"' << text << '"';
}

class ClockTimeZoneTest : public ::testing::Test {
protected:
  void SetUp() override {
    // An optional, because an unset TZ and an empty one mean different things, and a copy, because
    // a later setenv may invalidate what getenv returned.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // Setting the variable is not enough: tzset makes the C library take up the new zone, which
  // localtime_r need not do by itself.
  static void Use(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

private:
  std::optional<std::string> saved_;
};

TEST_F(ClockTimeZoneTest, TextWrittenInOneZoneMeansTheSameInstantInAnother) {
  Use("Europe/Berlin");
  const DateTime written = FromUtc(2026, 12, 22, 18, 34, 5);
  const std::string text = written.ToBinaryText();
  const DateTime::Local berlin = written.ToLocal();
  EXPECT_EQ(berlin.hour, 19);

  // The zone changes between writing and reading: 18:34 UTC is 19:34 in Berlin and 13:34 in New
  // York, so text holding bare wall-clock time would come back six hours off.
  Use("America/New_York");
  const std::optional<DateTime> read = DateTime::FromBinaryText(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, written);
  const DateTime::Local newYork = read->ToLocal();
  EXPECT_EQ(berlin.hour - newYork.hour, 6);
  EXPECT_EQ(newYork.year, 2026);
  EXPECT_EQ(newYork.month, 12);
  EXPECT_EQ(newYork.day, 22);
  EXPECT_EQ(newYork.minute, 34);
  EXPECT_EQ(newYork.second, 5);
}

TEST(ClockTest, ScriptedClockMovesOnlyByWhatIsAdvanced) {
  const DateTime start = FromUtc(2026, 1, 1, 0, 0, 0);
  Clock::UseScripted(start);
  EXPECT_TRUE(Clock::IsScripted());
  EXPECT_EQ(Clock::Now(), start);
  const TimeSpan frame = TimeSpan::FromSeconds(1.0 / 60);
  for (int i = 0; i < 600; ++i) Clock::Advance(frame);
  // Compared with 600 whole-tick frames, not with ten seconds: a sixtieth of a second is
  // 166,666.67 ticks, and the rounding of each frame adds up.
  EXPECT_EQ(Clock::Now() - start, TimeSpan{600 * frame.ticks});
  EXPECT_EQ(Clock::Now() - start, TimeSpan{600 * frame.ticks}) << "reading does not move it";

  Clock::UseSystem();
  EXPECT_FALSE(Clock::IsScripted());
  const auto system = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const DateTime now = Clock::Now();
  EXPECT_NEAR((now - DateTime{DateTime::kUnixEpochTicks}).TotalSeconds(),
              static_cast<double>(system.count()), 5.0);
}

TEST(ClockTest, SecondsIsTheComponentAndTotalSecondsTheWhole) {
  struct Case {
    double seconds;
    int component;
  };
  // Seconds() is what is left after whole minutes, cut towards zero with its sign kept: 3605
  // leaves 5, -61 leaves -1, and -3.9 gives -3, not -4.
  const Case cases[] = {{3.9, 3}, {61, 1}, {59.99, 59}, {3605, 5}, {-3.9, -3}, {-61, -1}, {0, 0}};
  for (const Case& c : cases) {
    const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(span.Seconds(), c.component) << c.seconds;
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds) << c.seconds;
  }
}

}  // namespace

namespace {

// Berlin is one hour ahead of UTC in winter and two in summer, so 09:30 in July is 07:30 UTC.
// Refusing 2026-02-31 takes a check of the month's length, as mktime would turn it into 3 March.
TEST_F(ClockTimeZoneTest, LocalTextIsReadInTheCurrentZoneAndNonsenseIsRefused) {
  Use("Europe/Berlin");
  EXPECT_EQ(DateTime::FromLocalText("2026-12-24T09:00:00"), FromUtc(2026, 12, 24, 8, 0, 0));
  EXPECT_EQ(DateTime::FromLocalText("2026-07-01T09:30"), FromUtc(2026, 7, 1, 7, 30, 0)) << "summer time";
  EXPECT_EQ(DateTime::FromLocalText("2028-02-29T23:59:59"), FromUtc(2028, 2, 29, 22, 59, 59)) << "a leap day";
  // Only the exact shape, each field in its range: a loose form would start the clock at some
  // other time than the tester meant.
  for (const char* bad :
       {"", "tomorrow", "2026-12-24", "2026-12-24T09:00:00Z", "2026-12-24X09:00", " 2026-12-24T09:00",
        "2026-12-24T09:00 ", "2026-1-1T1:1", "+999-01-01T00:00", "-999-01-01T00:00", "2026-07-01 09:30",
        "2026-12-24T09:00:0", "2026-12-24T09:00:00.5", "2026-12-24T9:00:00", "0000-01-01T00:00",
        "2026-00-10T00:00", "2026-13-01T00:00", "2026-12-00T00:00", "2026-12-32T00:00", "2026-02-31T10:00:00",
        "2027-02-29T00:00", "2026-12-24T24:00", "2026-12-24T25:00:00", "2026-12-24T09:60", "2026-12-24T09:00:60",
        "2026-12-24T+9:00"})
    EXPECT_FALSE(DateTime::FromLocalText(bad)) << bad;
}

TEST(ClockTest, TheSystemClockStartsWhereAskedAndOnlyMovesForward) {
  const DateTime start = FromUtc(2030, 1, 1, 12, 0, 0);
  Clock::UseSystem(start);
  const DateTime first = Clock::Now();
  EXPECT_GE(first, start);
  EXPECT_LT((first - start).TotalSeconds(), 1.0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
  while (std::chrono::steady_clock::now() < until) {
  }
  // The first reading came before the 20 ms wait began, so the span covers all of it; 19 ms leaves
  // room for clocks that differ slightly.
  const TimeSpan moved = Clock::Now() - first;
  EXPECT_GE(moved.TotalSeconds(), 0.019) << "it moves with real time";
  EXPECT_LT(moved.TotalSeconds(), 1.0);
  Clock::UseSystem();
}

}  // namespace
