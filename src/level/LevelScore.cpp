/*
 * Multiplies distance by pickups, saturating at both int limits.
 */
#include "level/LevelScore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int LevelScore(int distance, int coins, int birds) {
  // Coins are widened before adding birds, so the sum cannot overflow int either.
  const int64_t score = static_cast<int64_t>(distance) * (static_cast<int64_t>(coins) + birds);
  return static_cast<int>(std::clamp<int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
