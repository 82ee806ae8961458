#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                     std::string& why) {
  bytes.clear();
  auto fail = [&](std::string reason) {
    bytes.clear();
    bytes.shrink_to_fit();
    why = std::move(reason);
    return false;
  };
  // Non-blocking, so opening a FIFO returns at once rather than waiting for a writer; what the
  // descriptor is, is then asked of the descriptor itself, never of the name a second time.
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(KindOf(info.st_mode));
  const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes) return fail(tooLarge);

  bytes.reserve(static_cast<std::size_t>(info.st_size));
  // Read to the end rather than to the size seen: the file may have grown since, and the bound
  // holds for what is actually read.
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) return fail(tooLarge);
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace platform
