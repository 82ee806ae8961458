#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate, int channels, float inputGain, float lookAheadSeconds, float releaseSeconds)
    : channels_(std::max(channels, 1)),
      inputGain_(inputGain),
      lookAhead_(static_cast<size_t>(std::max(1L, std::lround(lookAheadSeconds * static_cast<float>(sampleRate))))),
      release_(1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))),
      hold_(static_cast<int>(kHoldSeconds * static_cast<float>(sampleRate))),
      ceiling_(static_cast<int16_t>(std::floor(32767.0 * std::pow(10.0, kCeilingDb / 20.0)))),
      delay_((lookAhead_ + 1) * static_cast<size_t>(channels_), 0.0f),
      need_(lookAhead_ + 1, 1.0f),
      smooth_(lookAhead_ + 1, 1.0f),
      envelopeSum_(static_cast<double>(lookAhead_ + 1)) {}

void Limiter::Process(std::span<int16_t> samples) {
  const size_t channels = static_cast<size_t>(channels_);
  const size_t ring = need_.size();
  const float ceiling = ceiling_;
  for (size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
    float peak = 0;
    float* in = &delay_[head_ * channels];
    for (size_t c = 0; c < channels; ++c) {
      const int16_t s = samples[frame + c];
      if (s >= 32767 || s <= -32767) ++clippedIn_;
      in[c] = static_cast<float>(s) * inputGain_;
      peak = std::max(peak, std::abs(in[c]));
    }
    need_[head_] = peak > ceiling ? ceiling / peak : 1.0f;

    // The gain needed over the whole look-ahead, taken at once and let go slowly; then averaged
    // over the look-ahead, so it glides down in time for the loudest frame instead of jumping.
    const float target = *std::min_element(need_.begin(), need_.end());
    if (target < envelope_) {
      envelope_ = target;
      holdLeft_ = hold_;
    } else if (holdLeft_ > 0) {
      --holdLeft_;  // between the crests of a loud low note: stay down rather than pump
    } else {
      envelope_ += (target - envelope_) * release_;
    }
    envelopeSum_ += envelope_ - smooth_[head_];
    smooth_[head_] = envelope_;
    gain_ = static_cast<float>(envelopeSum_ / static_cast<double>(ring));

    head_ = head_ + 1 == ring ? 0 : head_ + 1;  // now the oldest frame, the one to play
    const float* out = &delay_[head_ * channels];
    for (size_t c = 0; c < channels; ++c) {
      float y = out[c] * gain_;
      if (std::abs(y) > ceiling) {
        y = std::copysign(ceiling, y);
        ++guarded_;
      }
      samples[frame + c] = static_cast<int16_t>(std::lround(y));
    }
  }
}

}  // namespace engine
