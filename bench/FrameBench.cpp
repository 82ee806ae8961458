// The cost of one frame of the level scene, headless: the update with physics (null renderer),
// and the same with drawing at 1280x720 into the software target.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "core/PlayerRecord.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// Loads level 1 and plays it past the countdown with the computer player, so the frames
// measured are frames of real play with the world built around the character.
void StartLevel(engine::Runtime& runtime, bool draw) {
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  platform::PreferenceStore::Instance().SetInt(keys::LifeNumber, 1000);
  content::ContentOptions options;
  options.autoplay = true;
  content::RegisterContent(options);
  engine::Time::Reset();
  engine::Random::Seed(1);
  platform::Clock::UseScripted(platform::Clock::Now());
  if (draw) {
    engine::WindowOptions window;
    window.headless = true;
    std::string error;
    runtime.SetRenderer(engine::SdlRenderer::Create(window, &error));
  }
  engine::SceneManager::LoadNow("Scene1");
  for (int i = 0; i < 600; ++i) runtime.RunFrame();
}

void BM_LevelFrame(benchmark::State& state, bool draw) {
  engine::Runtime runtime;
  StartLevel(runtime, draw);
  for (auto _ : state) runtime.RunFrame();
  engine::SceneManager::Unload();
}
BENCHMARK_CAPTURE(BM_LevelFrame, Update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, UpdateAndDraw, true)->Unit(benchmark::kMicrosecond);

}  // namespace
