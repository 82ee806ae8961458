#pragma once

namespace platform {

// Keeps what the game wrote to its data folder where the device keeps it for good.
//
// On the desktop the data folder is on disk: a committed write is already kept, and this does
// nothing. In the browser the data folder is a copy in memory of the page's IndexedDB, loaded
// before the game starts: Changed() starts writing the copy back. One write is in flight at a
// time; changes made while it runs are written by the next, which starts when it ends. The page
// also writes back when it is hidden or closed.
class StorageSync {
public:
  static void Changed();  // after each commit that changed the record
};

}  // namespace platform
