/*
 * Records when each start-up phase ended in one process-wide table and reports the durations.
 * Begin must come first; Mark then appends end times until FirstFrameShown closes the table, and
 * Summary subtracts neighbouring ends.
 */
#include "engine/runtime/StartupTimes.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace engine {

namespace {

struct Phase {
  // Only the pointer is kept, so the text must outlive the table.
  const char* name;
  std::chrono::steady_clock::time_point end;
};

// A handful of phases, kept without allocating so marking is free to call early.
std::array<Phase, 16> phases;
size_t count = 0;
std::chrono::steady_clock::time_point begin;
bool started = false, done = false;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

void StartupTimes::Begin() {
  begin = std::chrono::steady_clock::now();
  count = 0;
  started = true;
  done = false;
}

void StartupTimes::Mark(const char* name) {
  if (!started || done) return;
  if (count < phases.size()) phases[count++] = {name, std::chrono::steady_clock::now()};
}

void StartupTimes::FirstFrameShown() {
  Mark("first_frame");
  done = true;
}

double StartupTimes::TotalMs() { return count == 0 ? 0 : Ms(phases[count - 1].end - begin); }

std::string StartupTimes::Summary() {
  char part[64];
  std::snprintf(part, sizeof part, "startup_ms=%.1f", TotalMs());
  std::string line = part;
  // Ends at 30 and 50 ms after begin print as 30.0 and 20.0, so the shares add up to the total.
  auto from = begin;
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(part, sizeof part, " %s=%.1f", phases[i].name, Ms(phases[i].end - from));
    line += part;
    from = phases[i].end;
  }
  return line;
}

}  // namespace engine
