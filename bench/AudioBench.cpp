// What the sound costs. The limiter runs in the sound device's callback for every 1024 frames
// (23 ms at 44100 Hz): its time per chunk against that budget. The music is synthesised once,
// in the background from the first frame on: its time is measured once per piece (a second
// iteration would find it made).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/Limiter.h"

namespace {

void BM_LimiterDeviceChunk(benchmark::State& state) {
  constexpr int kRate = 44100, kFrames = 1024;
  // A loud chord, half of it over the ceiling once the headroom is made up, so the gain moves.
  std::vector<int16_t> chord(2 * kRate);
  for (size_t i = 0; i < chord.size(); ++i) {
    const double t = static_cast<double>(i / 2) / kRate;
    double v = 0;
    for (double hz : {110.0, 220.0, 330.0, 440.0}) v += std::sin(2 * std::numbers::pi * hz * t);
    chord[i] = static_cast<int16_t>(std::lround(v * 6000 * (1 + std::sin(2 * std::numbers::pi * t))));
  }
  engine::Limiter limiter(kRate, 2, 2.0f);
  std::vector<int16_t> chunk(2 * kFrames);
  size_t at = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int16_t& s : chunk) s = chord[at++ % chord.size()];
    state.ResumeTiming();
    limiter.Process(chunk);
    benchmark::DoNotOptimize(chunk.data());
  }
  state.counters["budget_ms"] = 1000.0 * kFrames / kRate;
}
BENCHMARK(BM_LimiterDeviceChunk)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseOnce(benchmark::State& state, const char* name) {
  const engine::AudioClip* clip = engine::AudioClips::Get(name);
  for (auto _ : state) benchmark::DoNotOptimize(clip->samples().data());
  state.counters["seconds_of_sound"] = clip->length();
}
BENCHMARK_CAPTURE(BM_SynthesiseOnce, homemusic, "homemusic")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseOnce, levelmusic, "levelmusic")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
