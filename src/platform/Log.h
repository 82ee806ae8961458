#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's one diagnostic channel: plain lines to stderr and, once the data folder is known,
// to a log file players can send us. Safe to call from any thread.
class Log {
public:
  // Writes one line. Embedded line breaks become spaces so that every call stays one line.
  static void Line(std::string_view text);
  // Appends to this file from now on (replacing any earlier log file). Failure to open it is
  // reported on stderr and otherwise ignored: logging must never stop the game.
  static void OpenFile(const std::filesystem::path& file);
  // Tests and headless runs silence stderr; the log file and the capture still get every line.
  static void SetQuiet(bool quiet);
  // Tests: also append each line here; nullptr stops. The sink must outlive the capture.
  static void SetCapture(std::vector<std::string>* sink);
};

}  // namespace platform
