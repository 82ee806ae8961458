/*
 * Reads the waiting value from the store, walks the gift slots from 1 up and writes it, with the
 * first status name, into the first slot whose gift reads 0.
 */
#include "core/WaitingGiftBox.h"

#include <array>
#include <string>

#include "core/PlayerRecord.h"
#include "engine/Trace.h"
#include "platform/PreferenceStore.h"

int PlaceWaitingGiftBox() {
  auto& store = platform::PreferenceStore::Instance();
  const int waiting = store.GetInt(keys::RewardGiftBox);
  if (waiting == 0) return 0;
  // The home screen asks every frame: the composed keys are made once.
  struct SlotKeys {
    std::string gift, status;
  };
  static const std::array<SlotKeys, keys::kSlotCount> slots = [] {
    std::array<SlotKeys, keys::kSlotCount> made;
    // Slot keys are numbered from 1 and the array from 0, so slot 1 sits at index 0.
    for (int n = 1; n <= keys::kSlotCount; ++n)
      made[n - 1] = {keys::Slot(keys::SlotGift, n), keys::Slot(keys::SlotStatus, n)};
    return made;
  }();
  for (int n = 1; n <= keys::kSlotCount; ++n) {
    const SlotKeys& slot = slots[n - 1];
    if (store.GetInt(slot.gift) != 0) continue;
    store.SetInt(slot.gift, waiting);
    store.SetString(slot.status, keys::kSlotStatusNames[0]);  // "Unlock": a box to unlock
    // Cleared only after the slot is written; left set, the next call would place the same box in
    // a second slot.
    store.SetInt(keys::RewardGiftBox, 0);
    if (engine::Trace::Enabled()) engine::Trace::Event("slot " + std::to_string(n) + " " + std::string(keys::kSlotStatusNames[0]));
    return n;
  }
  return 0;
}
