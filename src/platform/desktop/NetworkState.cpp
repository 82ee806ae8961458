/*
 * Looks through the system's interfaces for one that is up, running, not loopback and has an IPv4
 * or IPv6 address; whether the internet answers is not tested.
 */
#include "platform/NetworkState.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool NetworkUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
    // An interface can be listed without an address.
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    found = up && !(i->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace platform
