/*
 * Counts each limited request under its minute's key before comparing, so refused requests count
 * too and a limit of 60 refuses the 61st.
 */
#include "server/scores/RateLimit.h"

namespace server {

bool WithinRateLimit(Redis& redis, const std::string& who, int perMinute, int64_t nowMs) {
  if (perMinute <= 0) return true;
  const std::string key = "rate:" + who + ":" + std::to_string(nowMs / 60'000);
  const auto replies = redis.Pipeline({{"INCR", key}, {"EXPIRE", key, "120", "NX"}});
  if (replies[0].IsError()) throw RedisError(replies[0].str);
  return replies[0].integer <= perMinute;
}

}  // namespace server
