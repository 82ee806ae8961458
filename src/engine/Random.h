#pragma once
// The game's uniform random sources. Seedable so that a run with the same seed and the same taps
// repeats exactly; the generator is our own (not the standard library's distributions) so the
// sequence is the same on every platform and compiler.
//
// There are two streams. The run's (Random::Range, Random::Seed) decides what the level holds and
// is drawn only by what decides the run, in the order the simulation's steps ask, so a replay
// draws the same numbers. The looks stream (Random::Looks()) is for what only shows: scattered
// scenery, the variant of a coin flying to the counter. Its draws depend on when frames are drawn
// and must never feed the run.
#include <cstdint>

namespace engine {

class RandomStream {
 public:
  RandomStream() = default;
  explicit RandomStream(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed);
  // Integer draw: a <= n < b (returns a when b <= a).
  int Range(int a, int b);
  // Float draw: a <= x <= b, both ends included.
  float Range(float a, float b);
  // 64 fresh bits (a seed for another stream, say).
  uint64_t Bits64();

 private:
  uint32_t Next();
  uint64_t state_ = 0x853c49e6748fea9bULL;
};

class Random {
 public:
  static void Seed(uint64_t seed) { run_.Seed(seed); }
  static int Range(int a, int b) { return run_.Range(a, b); }
  static float Range(float a, float b) { return run_.Range(a, b); }
  static uint64_t Bits64() { return run_.Bits64(); }
  // The stream for what only shows (see above).
  static RandomStream& Looks() { return looks_; }

 private:
  static inline RandomStream run_;
  static inline RandomStream looks_{0x6c6f6f6b73ULL};
};

}  // namespace engine
