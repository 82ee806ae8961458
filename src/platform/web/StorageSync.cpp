#include "platform/StorageSync.h"

#include <emscripten.h>

// The writing back itself is JavaScript (Storage.js, the page's side of the data folder).
EM_JS(void, runner_storage_changed, (), { Module.runnerStorage.changed(); });

namespace platform {

void StorageSync::Changed() { runner_storage_changed(); }

}  // namespace platform
