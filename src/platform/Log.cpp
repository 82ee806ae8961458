#include "platform/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  int file = -1;
  bool quiet = false;
  std::vector<std::string>* capture = nullptr;
  // After a write the file refused (no space, a size limit), the file may end in the part of a
  // line that fitted; the next line that fits starts on a line of its own, after a line that
  // says how many were lost.
  bool cutMidLine = false;
  int linesLost = 0;
  int lostErrno = 0;
};

// Built on first use and never destroyed, so that code running during static initialisation or
// in other statics' destructors at exit (the preference store's last flush) can still log.
LogState& State() {
  static LogState* state = new LogState;
  return *state;
}

// One write() call for the whole text where the system allows it (O_APPEND keeps it whole at
// the end of the file); returns how many bytes reached the file.
size_t WriteOut(int fd, std::string_view text, int& error) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
  }
  return done;
}

// Written straight to the file, never through a buffer: the line that explains a crash must not
// die in a buffer with it, and a line the disk refuses is not half kept for later.
void WriteFileLine(LogState& s, const std::string& line) {
  std::string text;
  if (s.cutMidLine) text += '\n';
  if (s.linesLost > 0)
    text += std::to_string(s.linesLost) + " log line" + (s.linesLost == 1 ? "" : "s") +
            " could not be written (" + std::strerror(s.lostErrno) + ")\n";
  text += line;
  text += '\n';
  int error = 0;
  const size_t written = WriteOut(s.file, text, error);
  if (written == text.size()) {
    s.cutMidLine = false;
    s.linesLost = 0;
    return;
  }
  if (written > 0) s.cutMidLine = text[written - 1] != '\n';
  // Refused before the line began: the lines already missing still are, and this one too. Within
  // the line: the count before it got out whole, and only this line is missing.
  const size_t lineStart = text.size() - line.size() - 1;
  s.linesLost = written < lineStart ? s.linesLost + 1 : 1;
  s.lostErrno = error;
}

}  // namespace

void Log::Line(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::string line(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';

  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  if (s.file >= 0) WriteFileLine(s, line);
  if (s.capture) s.capture->push_back(std::move(line));
}

void Log::OpenFile(const std::filesystem::path& file) {
  const int opened = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  LogState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (opened >= 0) {
      if (s.file >= 0) ::close(s.file);
      s.file = opened;
      s.cutMidLine = false;
      s.linesLost = 0;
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
