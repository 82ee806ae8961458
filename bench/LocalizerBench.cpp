// What localising a scene's labels costs at its load: the home screen and the level built and
// started in English (every label's Localizer finds nothing to do) and in languages that
// translate (Spanish) and switch fonts (Japanese, Russian).
#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "localisation/GameLanguage.h"
#include "localisation/Localizer.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

void LoadScene(benchmark::State& state, const char* scene, LanguageId language) {
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  content::RegisterContent({});
  GameLanguage::ResetForTests();
  GameLanguage::SetSelectedLanguage(language);
  GameLanguage::LocalizedText("START");  // the tables are built once per run, not per scene
  size_t labels = 0;
  for (auto _ : state) {
    engine::SceneManager::LoadNow(scene);
    const auto& localizers = engine::SceneManager::ActiveScene()->ComponentsOfType<Localizer>();
    for (engine::Component* c : localizers) static_cast<Localizer*>(c)->LoadLocalizedText();
    labels = localizers.size();
  }
  engine::SceneManager::Unload();
  state.counters["labels"] = static_cast<double>(labels);
}

void BM_HomeSceneLoad(benchmark::State& state, LanguageId language) { LoadScene(state, "Scene0", language); }
void BM_LevelSceneLoad(benchmark::State& state, LanguageId language) { LoadScene(state, "Scene1", language); }
// The same scene loads once without running its Localizers: the cost of building it alone.
void BM_LevelSceneLoadUnlocalised(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  platform::PreferenceStore::Instance().OpenInMemory();
  engine::Audio::UseNull();
  content::RegisterContent({});
  for (auto _ : state) engine::SceneManager::LoadNow("Scene1");
  engine::SceneManager::Unload();
}

BENCHMARK_CAPTURE(BM_HomeSceneLoad, English, LanguageId::English)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HomeSceneLoad, Spanish, LanguageId::Spanish)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HomeSceneLoad, Japanese, LanguageId::Japanese)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoad, English, LanguageId::English)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoad, Spanish, LanguageId::Spanish)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoad, Japanese, LanguageId::Japanese)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSceneLoad, Russian, LanguageId::Russian)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSceneLoadUnlocalised)->Unit(benchmark::kMicrosecond);

}  // namespace
