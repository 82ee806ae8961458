#include "engine/Random.h"

namespace engine {

void RandomStream::Seed(uint64_t seed) {
  // splitmix64 spreads small seeds (1, 2, 3...) over the whole state space.
  uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  state_ = z ^ (z >> 31);
  if (state_ == 0) state_ = 1;
}

uint32_t RandomStream::Next() {
  // xorshift64*: fast, good enough for gameplay, fully deterministic.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1DULL) >> 32);
}

uint64_t RandomStream::Bits64() {
  const uint64_t high = Next();
  return high << 32 | Next();
}

int RandomStream::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float RandomStream::Range(float a, float b) {
  // 24 bits of the draw mapped onto [0, 1] inclusive at both ends. The product and the sum are
  // rounded one at a time (the build never contracts them into one fused step), so every
  // platform gets the same float.
  const float unit = static_cast<float>(Next() >> 8) / 16777215.0f;
  return a + (b - a) * unit;
}

}  // namespace engine
