#pragma once
// The horizontal speed a zone hands its shooters and fireballs is its speed times its direction,
// two whole numbers taken from the level text as written. Their product can exceed 32 bits
// (65536 x 65536), so it is formed in 64 bits, where any two 32-bit values fit, and held to a
// speed the physics can still use: far beyond anything a level means, and a hazard that fast
// crosses the screen within a frame either way.
#include <algorithm>
#include <cstdint>

inline constexpr int64_t kMaxZoneSpeed = 1000;  // world units per second, either way

inline constexpr float ZoneSpeed(int speed, int direction) {
  const int64_t velocity = static_cast<int64_t>(speed) * direction;
  return static_cast<float>(std::clamp(velocity, -kMaxZoneSpeed, kMaxZoneSpeed));
}
