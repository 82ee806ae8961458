#include "platform/Clock.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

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
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return {DateTime::kUnixEpochTicks + sinceEpoch.count()};
}

void Clock::UseScripted(DateTime start) {
  g_scriptedTicks.store(start.utcTicks);
  g_scripted.store(true, std::memory_order_release);
}

void Clock::UseSystem() { g_scripted.store(false, std::memory_order_release); }

void Clock::Advance(TimeSpan span) {
  if (g_scripted.load(std::memory_order_acquire)) g_scriptedTicks.fetch_add(span.ticks);
}

bool Clock::IsScripted() { return g_scripted.load(std::memory_order_acquire); }

}  // namespace platform
