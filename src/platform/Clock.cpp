#include "platform/Clock.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace platform {
namespace {

constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kKindMask = uint64_t{3} << 62;
constexpr uint64_t kTicksMask = ~kKindMask;
// 9999-12-31 23:59:59.9999999, the last instant the record format allows.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Atomics because audio or loading threads may ask the time while the frame loop advances it.
std::atomic<bool> g_scripted{false};
std::atomic<int64_t> g_scriptedTicks{0};

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

int64_t SystemWallTicks() {
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::kUnixEpochTicks + sinceEpoch.count();
}

// Ticks of a clock that only moves forward and keeps counting while the machine sleeps.
int64_t MonotonicTicks() {
  timespec ts{};
#ifdef CLOCK_BOOTTIME
  if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
    return static_cast<int64_t>(ts.tv_sec) * TimeSpan::kTicksPerSecond + ts.tv_nsec / 100;
#endif
  return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The system mode's anchor: the wall-clock instant at a monotonic reading. Set once per mode
// change; a process that never chose a mode anchors on its first reading.
std::atomic<bool> g_anchored{false};
std::atomic<int64_t> g_anchorWall{0};
std::atomic<int64_t> g_anchorMonotonic{0};

void SetAnchor(int64_t wallTicks) {
  g_anchored.store(false, std::memory_order_release);
  g_anchorWall.store(wallTicks);
  g_anchorMonotonic.store(MonotonicTicks());
  g_anchored.store(true, std::memory_order_release);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return {std::llround(s * kTicksPerSecond)}; }

double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

int TimeSpan::Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }

std::string DateTime::ToBinaryText() const {
  const uint64_t bits = (static_cast<uint64_t>(utcTicks) & kTicksMask) | kLocalMark;
  return std::to_string(static_cast<int64_t>(bits));
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  const uint64_t bits = static_cast<uint64_t>(value);
  if ((bits & kKindMask) == kKindMask) return std::nullopt;  // no such kind mark
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) return std::nullopt;
  return DateTime{ticks};
}

DateTime::Local DateTime::ToLocal() const {
  // Floor division: instants before 1970 must still land on the right second.
  int64_t sinceEpoch = utcTicks - kUnixEpochTicks;
  int64_t seconds = sinceEpoch / TimeSpan::kTicksPerSecond;
  if (sinceEpoch % TimeSpan::kTicksPerSecond < 0) --seconds;
  const auto t = static_cast<std::time_t>(seconds);
  tzset();  // localtime_r, unlike localtime, need not notice a changed TZ by itself
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {1, 1, 1, 0, 0, 0};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

DateTime Clock::Now() {
  if (g_scripted.load(std::memory_order_acquire)) return {g_scriptedTicks.load()};
  if (!g_anchored.load(std::memory_order_acquire)) SetAnchor(SystemWallTicks());
  return {g_anchorWall.load() + (MonotonicTicks() - g_anchorMonotonic.load())};
}

void Clock::UseScripted(DateTime start) {
  g_scriptedTicks.store(start.utcTicks);
  g_scripted.store(true, std::memory_order_release);
}

void Clock::UseSystem(std::optional<DateTime> start) {
  SetAnchor(start ? start->utcTicks : SystemWallTicks());
  g_scripted.store(false, std::memory_order_release);
}

std::optional<DateTime> DateTime::FromLocalText(std::string_view text) {
  // Field by field rather than with scanf, which would take a leading space, a sign or a single
  // digit ("2026-1-1T1:1") and so read a mistyped time as some other one.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd";
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto field = [&](size_t at, size_t digits) {
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2), hour = field(11, 2), minute = field(14, 2);
  const int second = text.size() == 19 ? field(17, 2) : 0;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  tzset();
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // let the zone's rules say whether summer time applies
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1) || tm.tm_mday != day) return std::nullopt;  // no such day (31 February)
  return DateTime{DateTime::kUnixEpochTicks + static_cast<int64_t>(t) * TimeSpan::kTicksPerSecond};
}

void Clock::Advance(TimeSpan span) {
  if (g_scripted.load(std::memory_order_acquire)) g_scriptedTicks.fetch_add(span.ticks);
}

bool Clock::IsScripted() { return g_scripted.load(std::memory_order_acquire); }

}  // namespace platform
