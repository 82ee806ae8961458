#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool quiet = false;
  std::vector<std::string>* capture = nullptr;
};

// Built on first use and never destroyed, so that code running during static initialisation or
// in other statics' destructors at exit (the preference store's last flush) can still log.
// Every line is flushed as written, so nothing is left in the file's buffer at exit.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

void WriteLine(std::FILE* out, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  // Flushed at once: the line that explains a crash must not die in a buffer with it.
  std::fflush(out);
}

}  // namespace

void Log::Line(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';

  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) WriteLine(stderr, line);
  if (s.file) WriteLine(s.file, line);
  if (s.capture) s.capture->push_back(std::move(line));
}

void Log::OpenFile(const std::filesystem::path& file) {
  std::FILE* opened = std::fopen(file.c_str(), "a");
  LogState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (opened) {
      if (s.file) std::fclose(s.file);
      s.file = opened;
      return;
    }
  }
  Line("Cannot open the log file " + file.string() + "; logging to stderr only");
}

void Log::SetQuiet(bool quiet) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.quiet = quiet;
}

void Log::SetCapture(std::vector<std::string>* sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.capture = sink;
}

}  // namespace platform
