#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {
namespace {

// "1234 game" as the lock file holds it, worded for a message: "the game, process 1234".
std::string DescribeHolder(int fd) {
  char text[64] = {};
  const ssize_t n = pread(fd, text, sizeof text - 1, 0);
  std::string content(text, n > 0 ? static_cast<size_t>(n) : 0);
  const size_t space = content.find(' ');
  if (space == std::string::npos || space == 0) return "another copy of the game";
  std::string role = content.substr(space + 1);
  while (!role.empty() && (role.back() == '\n' || role.back() == ' ')) role.pop_back();
  const std::string who = role == "game" ? "another copy of the game" : "runner " + role;
  return who + ", process " + content.substr(0, space);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, std::string_view role) {
  const std::filesystem::path file = folder / "runner.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int rc;
  do rc = flock(fd_, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    heldByAnother_ = errno == EWOULDBLOCK;
    if (heldByAnother_) holder_ = DescribeHolder(fd_);
    ::close(fd_);
    fd_ = -1;
    return;
  }
  // Who holds it, for the second copy's message only: the lock holds without it.
  const std::string owner = std::to_string(getpid()) + " " + std::string(role) + "\n";
  const bool noted = ftruncate(fd_, 0) == 0 &&
                     pwrite(fd_, owner.data(), owner.size(), 0) == static_cast<ssize_t>(owner.size());
  (void)noted;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the flock
}

}  // namespace platform
