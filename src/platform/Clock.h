#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time in 100-ns ticks.
struct TimeSpan {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerSecond = 10'000'000;

  static TimeSpan FromSeconds(double s);  // rounded to the nearest tick
  double TotalSeconds() const;
  // The whole-seconds component, 0..59. A negative span gives 0..-59 (it truncates toward zero),
  // so -61 s has Seconds() == -1.
  int Seconds() const;

  auto operator<=>(const TimeSpan&) const = default;
};

// An instant, always held in UTC: 100-ns ticks since 0001-01-01 00:00:00 UTC.
struct DateTime {
  int64_t utcTicks = 0;

  // Ticks at 1970-01-01 00:00:00 UTC, for converting to and from system time.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  DateTime operator+(TimeSpan span) const { return {utcTicks + span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {utcTicks - other.utcTicks}; }
  auto operator<=>(const DateTime&) const = default;

  // The player record's form: the decimal text of a signed 64-bit value whose low 62 bits are
  // the UTC ticks and whose bit 63 marks a local date-time, so the text begins with "-". Since
  // the ticks are UTC the text means the same instant whatever time zone reads it back.
  std::string ToBinaryText() const;
  // nullopt for anything but a whole decimal 64-bit value holding a valid instant. Values with
  // the UTC or unspecified marks (bit 63 clear) are read the same way, from their low 62 bits.
  static std::optional<DateTime> FromBinaryText(std::string_view text);

  struct Local {
    int year, month, day, hour, minute, second;  // month 1..12, day 1..31
  };
  // A local wall-clock time in the current time zone, exactly YYYY-MM-DDTHH:MM or
  // YYYY-MM-DDTHH:MM:SS ("2026-12-23T08:30:00"): ASCII digits in every place, no sign, no space,
  // every field within its range; nullopt for anything else.
  static std::optional<DateTime> FromLocalText(std::string_view text);
  // In the current time zone; re-reads TZ on every call so a changed zone takes effect.
  Local ToLocal() const;
};

// The wall-clock service. Every game-side "what time is it" goes through Now() so that headless
// runs and tests can script time.
//
// On the system clock Now() reads the device's wall clock once, when the mode starts, and moves
// on from there by the machine's monotonic clock (which counts time spent suspended too). Turning
// the device clock during a run therefore neither winds a gift timer back nor jumps it forward;
// the next run reads the wall clock afresh.
class Clock {
public:
  static DateTime Now();
  // Headless fixed-step mode: Now() stops reading the system, starts at the given instant and
  // moves only by Advance (the frame loop advances it 1/60 s per frame).
  static void UseScripted(DateTime start);
  // Real time, starting from the device's wall clock or from `start` (--clock-start).
  static void UseSystem(std::optional<DateTime> start = std::nullopt);
  static void Advance(TimeSpan span);  // ignored while the system clock is in use
  static bool IsScripted();
};

}  // namespace platform
