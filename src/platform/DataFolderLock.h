#pragma once
// One copy of the game owns a data folder at a time. The game holds this lock for as long as it
// runs, and a command that changes the record (runner prefs --set) for as long as it writes; a
// second copy finds it taken and stops with one clear line instead of overwriting the first
// one's progress. Readers (runner prefs, runner scores) need no lock: SQLite keeps their reads
// whole beside a running game.
//
// On the desktop it is an flock on "runner.lock" in the folder, so the system releases it when
// its process ends, however it ends (a killed game never leaves the folder locked). The lock
// file holds the owner's process id and role, for the second copy's message.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DataFolderLock {
 public:
  // Tries to take the lock of `folder` without waiting; `role` ("game", "prefs") is written into
  // the lock file for whoever finds it taken. A folder where the lock file cannot be made (read
  // only, full) is not held by anyone: the game plays on as the record allows there.
  DataFolderLock(const std::filesystem::path& folder, std::string_view role);
  ~DataFolderLock();  // releases it
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Another program holds it; Holder() then says who, as far as its lock file tells
  // ("the game, process 1234").
  bool HeldByAnother() const { return heldByAnother_; }
  const std::string& Holder() const { return holder_; }

 private:
  int fd_ = -1;
  bool heldByAnother_ = false;
  std::string holder_;
};

}  // namespace platform
