// The cost of one frame of the level scene, headless: the update with physics (null renderer),
// and the same with drawing at 1280x720 into the software target.
#include <benchmark/benchmark.h>

#include "BenchLevel.h"
#include "engine/SceneManager.h"
#include "engine/runtime/Runtime.h"

namespace {

void BM_LevelFrame(benchmark::State& state, bool draw) {
  engine::Runtime runtime;
  StartLevel(runtime, draw);
  for (auto _ : state) runtime.RunFrame();
  engine::SceneManager::Unload();
}
BENCHMARK_CAPTURE(BM_LevelFrame, Update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, UpdateAndDraw, true)->Unit(benchmark::kMicrosecond);

}  // namespace
