// The master limiter: quiet sound passes untouched (only delayed), loud sound never passes the
// ceiling and is turned down by the ramp rather than cut, and the gain comes back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"

using engine::Limiter;

namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine at `level` (fraction of full scale).
std::vector<int16_t> Sine(double hz, double level, double seconds) {
  std::vector<int16_t> s;
  const int frames = static_cast<int>(seconds * kRate);
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(std::lround(level * 32767 * std::sin(2 * std::numbers::pi * hz * i / kRate)));
    s.push_back(v);
    s.push_back(v);
  }
  return s;
}

int Peak(const std::vector<int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

TEST(LimiterTest, QuietSoundPassesUnchangedAfterTheLookAhead) {
  Limiter limiter(kRate, 2);
  const std::vector<int16_t> in = Sine(440, 0.5, 0.2);
  std::vector<int16_t> out = in;
  limiter.Process(out);
  const size_t lag = static_cast<size_t>(std::lround(0.0015 * kRate)) * 2;
  for (size_t i = lag; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - lag]) << i;
  EXPECT_EQ(limiter.guarded(), 0u);
}

TEST(LimiterTest, LoudSoundStaysUnderTheCeilingByTheRampAndTheGainRecovers) {
  // Twice full scale after the limiter's input gain, as the mix of many voices can be.
  Limiter limiter(kRate, 2, 2.0f);
  std::vector<int16_t> loud = Sine(220, 0.99, 0.5);
  const std::vector<int16_t> quiet = Sine(220, 0.2, 1.0);
  loud.insert(loud.end(), quiet.begin(), quiet.end());
  // Played in the device's chunks, as the mixer hands them over.
  for (size_t at = 0; at < loud.size(); at += 2048)
    limiter.Process(std::span<int16_t>(loud).subspan(at, std::min<size_t>(2048, loud.size() - at)));
  EXPECT_LE(Peak(loud), limiter.ceiling());
  EXPECT_GT(Peak(loud, 0, kRate), limiter.ceiling() * 0.95) << "turned down far more than needed";
  EXPECT_LE(limiter.guarded(), 4u) << "cut rather than turned down";
  // Half a second after the loud part the quiet sine is back at its own level (0.2 x 2).
  EXPECT_NEAR(Peak(loud, 2 * kRate, 3 * kRate), 0.4 * 32767, 0.02 * 32767);
}

TEST(LimiterTest, SamplesThatArriveAtFullScaleAreCounted) {
  Limiter limiter(kRate, 2);
  std::vector<int16_t> s = {0, 0, 32767, -32768, 100, -100, 32767, 5};
  limiter.Process(s);
  EXPECT_EQ(limiter.clippedIn(), 3u);
  EXPECT_LE(Peak(s), limiter.ceiling());
}

}  // namespace
