#pragma once
// The --trace event stream: one line per game event on standard output,
// "t=SECONDS frame=N EVENT ...", for testers, designers and scenario checks.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Trace {
 public:
  static void Enable(bool on) { enabled_ = on; }
  static bool Enabled() { return enabled_ || sink_; }
  static void Event(std::string_view event);
  // Tests: receive every event line too (also when printing is off). nullptr stops.
  static void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

 private:
  static inline bool enabled_ = false;
  static inline std::function<void(const std::string&)> sink_;
};

}  // namespace engine
