// Frame pacing: how evenly the character moves from frame to frame in real time on a display of
// 60 or 144 Hz (a scripted frame clock; physics steps at 50 Hz), with moving bodies drawn between
// physics steps and without. Reported as counters, in pixels at 1280x720: the frame-to-frame
// jitter of the character's drawn x (root mean square and largest departure of a frame's step
// from the mean step). The camera follows the drawn character, so this is also how unevenly the
// world scrolls past.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchLevel.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

namespace {

void BM_CharacterDrawnXJitter(benchmark::State& state) {
  const int hz = static_cast<int>(state.range(0));
  const bool interpolate = state.range(1) != 0;
  std::vector<double> steps;
  for (auto _ : state) {
    int64_t now = 0;
    const int64_t period = 1'000'000'000 / hz;
    engine::RuntimeConfig config;
    config.fixedStep = false;
    config.interpolate = interpolate;
    config.clock = [&now] { return now; };
    engine::Runtime runtime(config);
    // The frame clock and the wall clock (the countdown's) move on by one display period a frame.
    runtime.afterFrame = [&] {
      now += period;
      platform::Clock::Advance(platform::TimeSpan::FromSeconds(1.0 / hz));
    };
    engine::Screen::SetSize(1280, 720);
    StartLevel(runtime, false, 8 * hz);  // past the countdown, running
    const engine::GameObject* player = engine::SceneManager::ActiveScene()->Find("Player");
    steps.clear();
    double last = player->transform.drawnPosition().x;
    for (int i = 0; i < 4 * hz; ++i) {
      runtime.RunFrame();
      const double x = player->transform.drawnPosition().x;
      steps.push_back(x - last);
      last = x;
    }
    engine::SceneManager::Unload();
  }
  double mean = 0;
  for (double s : steps) mean += s;
  mean /= static_cast<double>(steps.size());
  double squares = 0, worst = 0;
  for (double s : steps) {
    squares += (s - mean) * (s - mean);
    worst = std::max(worst, std::abs(s - mean));
  }
  const double ppu = 720.0 / (2 * 12);  // level 1's camera: 12 units half-height
  state.counters["step_px"] = mean * ppu;
  state.counters["jitter_rms_px"] = std::sqrt(squares / static_cast<double>(steps.size())) * ppu;
  state.counters["jitter_max_px"] = worst * ppu;
}
BENCHMARK(BM_CharacterDrawnXJitter)
    ->ArgsProduct({{60, 144}, {0, 1}})
    ->ArgNames({"hz", "interpolated"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
