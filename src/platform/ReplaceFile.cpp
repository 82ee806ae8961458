#include "platform/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& why) {
  std::filesystem::path temporary = path;
  temporary += ".writing";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  auto fail = [&](int error) {
    why = std::strerror(error);
    ::unlink(temporary.c_str());
    return false;
  };
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;  // a write of nothing: the device took no more
      ::close(fd);
      return fail(error);
    }
    done += static_cast<size_t>(n);
  }
  // Some file systems (network ones, quotas) report a lack of space only when the data reaches
  // the device, so that is checked too before the old file is replaced.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) return fail(ec.value());
  return true;
}

}  // namespace platform
