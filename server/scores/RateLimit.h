#pragma once
// Fixed one-minute windows counted in Redis, so every copy of the service behind a balancer
// shares them: "rate:<who>:<minute>" is incremented and expires after two minutes.
#include <string>

#include "server/common/Redis.h"

namespace server {

// Counts one request of `who` ("a:127.0.0.1", "p:<player id>") and says whether it is within
// `perMinute` (0: no limit).
bool WithinRateLimit(Redis& redis, const std::string& who, int perMinute, int64_t nowMs);

}  // namespace server
