#pragma once
// The one shared uniform random source of the game. Seedable so that a run with the same seed and
// the same taps repeats exactly; the generator is our own (not the standard library's
// distributions) so the sequence is the same on every platform.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer draw: a <= n < b (returns a when b <= a).
  static int Range(int a, int b);
  // Float draw: a <= x <= b, both ends included.
  static float Range(float a, float b);

 private:
  static uint32_t Next();
  static inline uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace engine
