/*
 * Renders sound recipes to 16-bit mono samples by additive mixing. A Rendering first works out how
 * long its recipe rings; Step then adds tones, repeats included, into one float buffer, and Finish
 * folds a loop's tail, scales the mix to the recipe's peak and converts it. Each repeat gets its
 * own noise seed in a fixed order, so the result does not depend on how the steps were divided.
 * AddNotes works earlier, turning written notes into tones of a recipe.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "platform/Log.h"

namespace engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Shorter fades than this click audibly.
constexpr double kMinFade = 0.002;

// Level before the release: a raised-cosine attack (no corner to click on), then an eased
// decay to the sustain level.
double Level(const Synth::Tone& tone, double attack, double t) {
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  t -= attack;
  if (t < tone.decay) {
    const double left = 1 - t / tone.decay;
    return tone.sustain + (1 - tone.sustain) * left * left;
  }
  return tone.sustain;
}

// The release fades from whatever level was reached at its start, so a tone cut short in its
// attack or decay does not jump. With duration 0.2 and release 0.05 it starts at 0.15, and at
// 0.175 half that level is left.
double Envelope(const Synth::Tone& tone, double t) {
  const double attack = std::max<double>(tone.attack, kMinFade);
  const double release = std::max<double>(tone.release, kMinFade);
  const double releaseAt = std::max(0.0, tone.duration - release);
  if (t < releaseAt) return Level(tone, attack, t);
  const double x = std::min(1.0, (t - releaseAt) / release);
  return Level(tone, attack, releaseAt) * (0.5 + 0.5 * std::cos(std::numbers::pi * x));
}

// Removes the step of a hard edge in a square or saw (polynomial band-limited step), which
// would otherwise fold back as harsh, out-of-tune aliasing.
double PolyBlep(double phase, double dt) {
  // `dt` is the phase step per sample, so only the samples next to the wrap change. The correction
  // nears +1 just before it and is -1 at phase 0, which brings both ends of a saw to 0.
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1;
  }
  if (phase > 1 - dt) {
    const double x = (phase - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

// Two cascaded one-pole low-pass stages.
struct LowPass {
  double a = 0, y1 = 0, y2 = 0;
  void SetCutoff(double hz) { a = std::exp(-kTwoPi * std::min(hz, kRate * 0.45) / kRate); }
  double operator()(double x) {
    y1 += (1 - a) * (x - y1);
    y2 += (1 - a) * (y1 - y2);
    return y2;
  }
  // Gain that brings uniform white noise through the filter to an RMS of 0.5, whatever the
  // cut-off, so a noise tone's `volume` means the same as a pitched tone's.
  double NoiseGain() const {
    // Power the two stages let through for white noise. Uniform noise has an RMS of 1/sqrt(3),
    // hence the sqrt(3) below; with a = 0 the ratio is 1 and the gain 0.866.
    const double powerRatio = (1 - a) * (1 + a * a) / ((1 + a) * (1 + a) * (1 + a));
    return 0.5 * std::sqrt(3.0) / std::sqrt(powerRatio);
  }
};

void RenderTone(const Synth::Tone& tone, double at, uint32_t seed, std::vector<float>& mix) {
  const size_t first = static_cast<size_t>(std::lround(at * kRate));
  const size_t count = static_cast<size_t>(std::ceil(tone.duration * kRate));
  const double sweep = tone.toHz > 0 && tone.hz > 0 ? std::log(tone.toHz / tone.hz) : 0;
  LowPass filter;
  if (tone.lowpassHz > 0) filter.SetCutoff(tone.lowpassHz);
  double noiseHz = 0, noiseGain = 0;  // the filter follows a noise tone's pitch
  // Xorshift would stay at zero forever if it started there.
  uint32_t noise = seed | 1;
  double phase = 0;
  // Rounding the start and the count separately can pass the buffer's end: a start at 0.5 samples
  // and a duration of 1.2 give 1 + 2 = 3, but a buffer of 2.
  for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = tone.secondHz > 0 && t >= tone.secondAt ? tone.secondHz : tone.hz;
    // Equal times give equal intervals: from 200 to 800 Hz, the halfway pitch is 400. After the
    // second note starts, the same ratio applies to that note.
    if (sweep != 0) hz *= std::exp(sweep * t / tone.duration);
    if (tone.vibratoSemitones != 0)
      hz *= std::exp2(tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
    // At most half a cycle per sample, so PolyBlep's two edge zones cannot overlap.
    const double dt = std::min(hz / kRate, 0.5);

    double v = 0;
    switch (tone.wave) {
      case Synth::Wave::Sine: v = std::sin(kTwoPi * phase); break;
      case Synth::Wave::Triangle: v = 4 * std::abs(phase - 0.5) - 1; break;
      case Synth::Wave::Saw: v = 2 * phase - 1 - PolyBlep(phase, dt); break;
      case Synth::Wave::Square: {
        // The phase shifted by half a cycle, which puts the falling edge at 0 where PolyBlep
        // expects an edge.
        const double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        v = (phase < 0.5 ? 1 : -1) + PolyBlep(phase, dt) - PolyBlep(half, dt);
        break;
      }
      case Synth::Wave::Noise: {
        noise ^= noise << 13;  // xorshift: repeatable, so every run sounds the same
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Recomputed only when the pitch moves. At 0 Hz this never runs and the gain stays 0, so
        // the tone is silent.
        if (hz != noiseHz) {
          noiseHz = hz;
          filter.SetCutoff(hz);
          noiseGain = filter.NoiseGain();
        }
        v = filter(static_cast<double>(noise) / 2147483648.0 - 1) * noiseGain;
        break;
      }
    }
    if (tone.wave != Synth::Wave::Noise && tone.lowpassHz > 0) v = filter(v);
    // Accumulated rather than computed from `t`, so sweeps, vibrato and the second note change the
    // pitch without a jump in the wave.
    phase += dt;
    phase -= std::floor(phase);

    double level = Envelope(tone, t) * tone.volume;
    if (tone.tremoloDepth != 0)
      level *= 1 - tone.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloHz * t));
    mix[first + i] += static_cast<float>(v * level);
  }
}

}  // namespace

Synth::Rendering::Rendering(Recipe recipe) : recipe_(std::move(recipe)) {
  double end = 0;
  for (const Tone& tone : recipe_.tones)
    end = std::max(end, static_cast<double>(tone.at + static_cast<float>(tone.repeat - 1) * tone.every +
                                            tone.duration));
  // `rung_` reaches to the end of the last repeat, `length_` is what Finish returns; a loop may be
  // shorter or longer than its ringing.
  rung_ = static_cast<size_t>(std::ceil(end * kRate));
  length_ = recipe_.loopSeconds > 0 ? static_cast<size_t>(std::lround(recipe_.loopSeconds * kRate)) : rung_;
}

bool Synth::Rendering::Step(size_t budget) {
  if (length_ > 0 && mix_.empty()) mix_.assign(std::max(length_, rung_), 0.0f);
  size_t spent = 0;
  // A tone is never split, so a step can overshoot its budget; `spent == 0` ensures progress even
  // with a budget of 0.
  for (; next_ < recipe_.tones.size() && (spent < budget || spent == 0); ++next_) {
    if (length_ == 0) continue;
    const Tone& tone = recipe_.tones[next_];
    for (int k = 0; k < tone.repeat; ++k) RenderTone(tone, tone.at + k * tone.every, seed_ += 0x6D2B79F5u, mix_);
    spent += static_cast<size_t>(static_cast<double>(tone.duration) * kRate) * static_cast<size_t>(tone.repeat);
  }
  return next_ == recipe_.tones.size();
}

std::vector<int16_t> Synth::Rendering::Finish() {
  while (!Step(SIZE_MAX)) {
  }
  if (length_ == 0) return {};
  if (recipe_.loopSeconds > 0) {
    // Fold the ring-out past the end back onto the start: the loop then sounds exactly like
    // the middle of an endless repetition.
    for (size_t i = length_; i < mix_.size(); ++i) mix_[i % length_] += mix_[i];
    mix_.resize(length_);
  }

  float peak = 0;
  for (float v : mix_) peak = std::max(peak, std::abs(v));
  std::vector<int16_t> out(length_, 0);
  if (peak > 0) {
    // Only the tones' relative volumes matter, since the loudest sample is scaled to the peak. The
    // 0.95 cap keeps the result within 16 bits; a silent mix skips the division.
    const float scale = std::clamp(recipe_.peak, 0.0f, 0.95f) * 32767.0f / peak;
    for (size_t i = 0; i < length_; ++i) out[i] = static_cast<int16_t>(std::lround(mix_[i] * scale));
  }
  mix_ = {};
  return out;
}

std::vector<int16_t> Synth::Render(const Recipe& recipe) { return Rendering(recipe).Finish(); }

float Synth::NoteHz(std::string_view note) {
  // Octaves start at C, so A and B sit at the top: A4 is 9 + 5 * 12 = 69, giving 440 Hz.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
  int semitone = kSemitone[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#' || note[i] == 'b') semitone += note[i++] == '#' ? 1 : -1;
  int octave = 0;
  const auto [rest, error] = std::from_chars(note.data() + i, note.data() + note.size(), octave);
  if (error != std::errc() || rest != note.data() + note.size() || octave < 0 || octave > 9) return 0;
  const int midi = (octave + 1) * 12 + semitone;
  return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

void Synth::AddNotes(Recipe& recipe, const Tone& voice, std::string_view notes, float stepSeconds, float at,
                     float gate) {
  float t = at;
  while (!notes.empty()) {
    const size_t skip = notes.find_first_not_of(' ');
    if (skip == std::string_view::npos) break;
    notes.remove_prefix(skip);
    const std::string_view token = notes.substr(0, notes.find(' '));
    notes.remove_prefix(token.size());

    const size_t colon = token.find(':');
    const std::string_view name = token.substr(0, colon);
    int steps = 1;
    if (colon != std::string_view::npos)
      std::from_chars(token.data() + colon + 1, token.data() + token.size(), steps);
    // A missing, unreadable or non-positive count becomes 1, so time always moves forward.
    steps = std::max(steps, 1);

    if (name != "r") {
      const float hz = NoteHz(name);
      if (hz > 0) {
        Tone note = voice;
        note.hz = hz;
        // Keeps the ratio: a voice falling from 440 to 220 Hz makes a 523 Hz note fall to about
        // 262. The voice's own `hz` must not be 0 here.
        if (voice.toHz > 0) note.toHz = hz * voice.toHz / voice.hz;
        if (voice.secondHz > 0) note.secondHz = hz * voice.secondHz / voice.hz;
        note.at = t;
        note.duration = static_cast<float>(steps) * stepSeconds * gate;
        recipe.tones.push_back(note);
      } else {
        platform::Log::Line("audio: sound \"" + recipe.name + "\" has an unknown note \"" + std::string(name) + "\"");
      }
    }
    // Rests and unknown notes take their time too, and `gate` has no effect on it: in "C5:2 r E5"
    // with steps of 0.1, E5 starts at 0.3.
    t += static_cast<float>(steps) * stepSeconds;
  }
}

}  // namespace engine
