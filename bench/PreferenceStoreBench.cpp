/*
 * Times reading and writing a single key in a store that already holds 400 entries. Three
 * benchmarks keep the record in memory, while the last opens a file and flushes after every write.
 * Each builds and fills its own store before its timed loop starts.
 */
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using platform::PreferenceStore;

namespace {

// A record about the size a player's grows to, so lookups pay for a realistic tree depth.
void Fill(PreferenceStore& store) {
  // The benchmarks use Int150 and Text150, so the count must stay above 150 or the reads would
  // time missing keys.
  for (int i = 0; i < 200; ++i) {
    store.SetInt("Int" + std::to_string(i), i);
    store.SetString("Text" + std::to_string(i), "value " + std::to_string(i));
  }
}

void BM_PreferenceGetInt(benchmark::State& state) {
  PreferenceStore store;
  store.OpenInMemory();
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Int150"));
}
BENCHMARK(BM_PreferenceGetInt);

void BM_PreferenceGetString(benchmark::State& state) {
  PreferenceStore store;
  store.OpenInMemory();
  Fill(store);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString("Text150"));
}
BENCHMARK(BM_PreferenceGetString);

void BM_PreferenceSetIntInMemory(benchmark::State& state) {
  PreferenceStore store;
  store.OpenInMemory();
  Fill(store);
  int value = 0;
  for (auto _ : state) store.SetInt("Int150", ++value);  // a new value each time: no shortcut
}
BENCHMARK(BM_PreferenceSetIntInMemory);

void BM_PreferenceSetIntAndFlushToFile(benchmark::State& state) {
  // The process id keeps two runs at once out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("runner-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  platform::Log::SetQuiet(true);
  {
    // Scoped so that the store is destroyed before its folder is removed.
    PreferenceStore store;
    if (!store.Open(folder / "record.sqlite")) state.SkipWithError("cannot create the record");
    Fill(store);
    // Keeps the filling's 400 writes out of the first timed flush.
    store.Flush();
    int value = 0;
    for (auto _ : state) {
      store.SetInt("Int150", ++value);
      store.Flush();
    }
  }
  platform::Log::SetQuiet(false);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceSetIntAndFlushToFile);

}  // namespace
