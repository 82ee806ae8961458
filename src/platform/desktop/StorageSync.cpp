#include "platform/StorageSync.h"

namespace platform {

// The data folder is on disk: SQLite's commit has already kept the write.
void StorageSync::Changed() {}

}  // namespace platform
