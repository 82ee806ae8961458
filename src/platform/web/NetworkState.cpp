#include "platform/NetworkState.h"

#include <emscripten.h>

// A page sees no network interfaces; the browser knows whether it is online.
EM_JS(int, runner_browser_online, (), { return navigator.onLine ? 1 : 0; });

namespace platform {

bool NetworkUp() { return runner_browser_online() != 0; }

}  // namespace platform
