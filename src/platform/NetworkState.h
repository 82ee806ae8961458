#pragma once

namespace platform {

// Whether this device has a network it could reach the internet through, as each platform tells
// it (desktop/: a non-loopback interface with an address is up; web/: the browser is online).
// Device::InternetReachable answers with it.
bool NetworkUp();

}  // namespace platform
