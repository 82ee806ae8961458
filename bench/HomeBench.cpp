// The cost of the home screen's per-frame pass: MenuHome's five record reads with its counters,
// switches and play button, and the gift slots' pass with all four slots filled (one running,
// two locked, one open). The "allocs/frame" counter counts operator new in the timed loop.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/Content.h"
#include "core/PlayerRecord.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/runtime/Runtime.h"
#include "localisation/GameLanguage.h"
#include "meta/GiftSlot.h"
#include "meta/MenuHome.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace {

void BM_HomeFramePass(benchmark::State& state) {
  platform::Log::SetQuiet(true);
  auto& store = platform::PreferenceStore::Instance();
  store.OpenInMemory();
  GameLanguage::SetSelectedLanguage(LanguageId::English);
  for (auto [key, value] : {std::pair{keys::InitialLife, 1}, {keys::InitialAudio, 1}, {keys::InitialRewardGiftBox, 1},
                            {keys::LifeNumber, 7}, {keys::TotalCoin, 1234}, {keys::Music, 1}, {keys::Sound, 1}})
    store.SetInt(key, value);
  const char* states[] = {"Unlock", "Unlock", "Unlock", "Open"};
  for (int n = 1; n <= keys::kSlotCount; ++n) {
    store.SetInt(keys::Slot(keys::SlotGift, n), n);
    store.SetString(keys::Slot(keys::SlotStatus, n), states[n - 1]);
  }
  content::RegisterContent({});
  engine::Time::Reset();
  platform::Clock::UseScripted(platform::Clock::Now());
  engine::Runtime runtime;
  engine::SceneManager::LoadNow("Scene0");
  engine::Scene& scene = *engine::SceneManager::ActiveScene();
  runtime.RunFrame();
  GiftSlot& slots = *scene.Find("MenuHome")->GetComponent<GiftSlot>();
  MenuHome& home = *scene.Find("MenuHome")->GetComponent<MenuHome>();
  slots.TapToUnlock(1);  // slot 1 runs, slots 2 and 3 lock
  for (int i = 0; i < 3; ++i) runtime.RunFrame();

  const long long before = bench::Allocations();
  for (auto _ : state) {
    home.Update();
    slots.Update();
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.SetLabel(store.GetString(keys::Slot(keys::SlotStatus, 1)) + "," + store.GetString(keys::Slot(keys::SlotStatus, 2)) +
                 "," + store.GetString(keys::Slot(keys::SlotStatus, 4)));
  engine::SceneManager::Unload();
}
BENCHMARK(BM_HomeFramePass)->Unit(benchmark::kMicrosecond);

}  // namespace
