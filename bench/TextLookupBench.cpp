// The cost of looking a text up in the selected language, and proof that it allocates nothing:
// the "allocs/lookup" counter counts every operator new made during the timed loop.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "localisation/GameLanguage.h"
#include "platform/PreferenceStore.h"

namespace {

void Lookup(benchmark::State& state, LanguageId language, const char* text) {
  platform::PreferenceStore::Instance().OpenInMemory();
  GameLanguage::ResetForTests();
  GameLanguage::SetSelectedLanguage(language);
  benchmark::DoNotOptimize(GameLanguage::LocalizedText(text));  // builds the tables once
  const long long before = bench::Allocations();
  for (auto _ : state) benchmark::DoNotOptimize(GameLanguage::LocalizedText(text));
  state.counters["allocs/lookup"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}

// A translated row found through a key in other letter case, a text with no row, and English.
void BM_LocalizedTextFound(benchmark::State& state) { Lookup(state, LanguageId::Dutch, "Language"); }
void BM_LocalizedTextMissing(benchmark::State& state) { Lookup(state, LanguageId::Dutch, "Lives"); }
void BM_LocalizedTextEnglish(benchmark::State& state) { Lookup(state, LanguageId::English, "Best Score: {0}"); }
BENCHMARK(BM_LocalizedTextFound);
BENCHMARK(BM_LocalizedTextMissing);
BENCHMARK(BM_LocalizedTextEnglish);

}  // namespace
