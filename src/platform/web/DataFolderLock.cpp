#include "platform/DataFolderLock.h"

namespace platform {

// A page's data folder is its own copy in memory of the origin's storage (see Storage.js): no
// other program can reach it while the page runs, so there is nothing to lock.
DataFolderLock::DataFolderLock(const std::filesystem::path&, std::string_view) { fd_ = -1; }
DataFolderLock::~DataFolderLock() = default;

}  // namespace platform
