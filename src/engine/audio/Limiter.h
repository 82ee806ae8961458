#pragma once
// The last step of the master mix: a look-ahead peak limiter on interleaved 16-bit frames, so
// that no sample leaves the game louder than the ceiling, however many sounds pile up. The gain
// starts falling as a peak enters the look-ahead window and is down by the time the peak is
// played, so loud moments are turned down smoothly instead of being clipped; it then recovers
// over the release time once it has held for a moment. A hard guard behind it catches rounding.
// No allocation after construction: it runs in the sound device's callback.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Limiter {
 public:
  // -1 dBFS: a little room for the resampling and the converters of the device after us.
  static constexpr float kCeilingDb = -1.0f;
  // The gain holds this long after it last went down: longer than half a period of the lowest
  // bass, so it does not rise and fall again between the crests of one loud note.
  static constexpr float kHoldSeconds = 0.025f;

  Limiter(int sampleRate, int channels, float inputGain = 1.0f, float lookAheadSeconds = 0.0015f,
          float releaseSeconds = 0.08f);

  // Limits `samples` (interleaved frames) in place; the output lags the input by the look-ahead.
  void Process(std::span<int16_t> samples);

  // Largest sample magnitude the output may reach.
  int16_t ceiling() const { return ceiling_; }
  // Samples that arrived at full scale (already clipped before the limiter saw them).
  uint64_t clippedIn() const { return clippedIn_; }
  // Samples the hard guard had to cut (rounding only, unless the ramp is wrong).
  uint64_t guarded() const { return guarded_; }
  float gain() const { return gain_; }

 private:
  int channels_;
  float inputGain_;
  size_t lookAhead_;  // frames
  float release_;
  int hold_, holdLeft_ = 0;  // frames
  int16_t ceiling_;
  // The delayed frames, and the gain each frame needs, in a ring of lookAhead_ + 1 frames.
  std::vector<float> delay_;
  std::vector<float> need_;
  std::vector<float> smooth_;  // the envelope over the look-ahead, and its sum
  double envelopeSum_;
  float envelope_ = 1.0f;
  size_t head_ = 0;
  float gain_ = 1.0f;
  uint64_t clippedIn_ = 0, guarded_ = 0;
};

}  // namespace engine
