/*
 * Stamps an event with game time and frame, then sends the line to standard output, the sink or
 * both.
 */
#include "engine/Trace.h"

#include <cstdio>

#include "engine/Time.h"

namespace engine {

void Trace::Event(std::string_view event) {
  if (!Enabled()) return;
  char head[64];
  // At 1.5 s in frame 90: "t=1.500 frame=90 ".
  std::snprintf(head, sizeof head, "t=%.3f frame=%lld ", Time::timeAsDouble(),
                static_cast<long long>(Time::frameCount()));
  std::string line = head;
  line.append(event);
  if (enabled_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  if (sink_) sink_(line);
}

}  // namespace engine
