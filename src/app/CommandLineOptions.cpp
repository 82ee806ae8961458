#include "app/CommandLineOptions.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// A whole decimal number that fits 64 bits, with an optional leading minus and nothing else.
bool ParseInt(std::string_view text, int64_t& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& o, bool& help) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // "--screenshot --trace" is a forgotten file name, not a file named "--trace".
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    int64_t n = 0;
    if (a == "--help" || a == "-h") {
      help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--autoplay-error") {
      if (!value(v) || !ParseInt(v, n) || n < 0 || n > 1000) return "--autoplay-error needs milliseconds from 0 to 1000";
      o.autoplayErrorMs = static_cast<int>(n);
    } else if (a == "--repeat") {
      o.session.levelAfterLevel = true;
    } else if (a == "--record-every-frame") {
      o.session.recordEveryFrame = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--fixed-step") {
      o.realtime = false;
    } else if (a == "--scene") {
      if (!value(v)) return "--scene needs a scene name";
      o.scene = std::string(v);
    } else if (a == "--level") {
      if (!value(v)) return "--level needs a file";
      o.level = std::string(v);
    } else if (a == "--data-dir") {
      if (!value(v)) return "--data-dir needs a folder";
      o.dataDir = std::string(v);
    } else if (a == "--screenshot") {
      if (!value(v)) return "--screenshot needs a file";
      o.screenshot = std::string(v);
    } else if (a == "--frames") {
      if (!value(v) || !ParseInt(v, n) || n < 1) return "--frames needs a number of frames from 1 to 9223372036854775807";
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v) || !ParseInt(v, n) || n < 0) return "--seed needs a whole number from 0 to 9223372036854775807";
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--window") {
      if (!value(v)) return "--window needs WIDTHxHEIGHT";
      const auto x = v.find('x');
      int64_t w = 0, h = 0;
      if (x == std::string_view::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 160 ||
          h < 120 || w > 16384 || h > 16384)
        return "--window needs WIDTHxHEIGHT, for example 1280x720";
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--clock-start") {
      if (!value(v) || !(o.clockStart = platform::DateTime::FromLocalText(v)))
        return "--clock-start needs a local date and time, for example 2026-12-24T09:00:00";
    } else if (a == "--press") {
      if (!value(v) || !o.session.AddPresses(v)) return "--press needs NAME@FRAME, for example pauseButton@300";
    } else if (a == "--taps") {
      if (!value(v)) return "--taps needs frame numbers, for example 200,260";
      size_t start = 0;
      while (start <= v.size()) {
        size_t comma = v.find(',', start);
        if (comma == std::string_view::npos) comma = v.size();
        if (!ParseInt(v.substr(start, comma - start), n) || n < 1) return "--taps needs frame numbers, for example 200,260";
        o.taps.insert(n);
        start = comma + 1;
      }
    } else {
      return "unknown option '" + std::string(a) + "' (see runner --help)";
    }
  }
  return {};
}

}  // namespace app
