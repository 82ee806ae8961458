#include "core/PlayerRecord.h"

#include "platform/PreferenceStore.h"

namespace keys {
std::string Slot(std::string_view word, int slot) { return std::string(word) + std::to_string(slot); }
}  // namespace keys

const std::array<RecordKey, 27>& AllRecordKeys() {
  static const std::array<RecordKey, 27> all{{
      {keys::LifeNumber, true, 0, 5},
      {keys::TotalCoin, true, 0, std::nullopt},
      {keys::CurrentCoin, true, 0, std::nullopt},
      {keys::CurrentCrow, true, 0, std::nullopt},
      {keys::CurrentScore, true, 0, std::nullopt},
      {keys::BestScore, true, 0, std::nullopt},
      {keys::Music, true, 0, 1},
      {keys::Sound, true, 0, 1},
      {keys::InitialLife, true, 0, 1},
      {keys::InitialAudio, true, 0, 1},
      {keys::InitialRewardGiftBox, true, 0, 1},
      {keys::RewardGiftBox, true, 0, 1},
      {"SlotGift1", true, 0, std::nullopt},
      {"SlotGift2", true, 0, std::nullopt},
      {"SlotGift3", true, 0, std::nullopt},
      {"SlotGift4", true, 0, std::nullopt},
      {keys::SlotNumberInProgress, true, 0, std::nullopt},
      {keys::LevelNumber, true, 0, std::nullopt},
      {"SlotStatus1", false, 0, std::nullopt},
      {"SlotStatus2", false, 0, std::nullopt},
      {"SlotStatus3", false, 0, std::nullopt},
      {"SlotStatus4", false, 0, std::nullopt},
      {"UnlockTimer1", false, 0, std::nullopt},
      {"UnlockTimer2", false, 0, std::nullopt},
      {"UnlockTimer3", false, 0, std::nullopt},
      {"UnlockTimer4", false, 0, std::nullopt},
      {keys::LocalizerDefLang, false, 0, std::nullopt},
  }};
  return all;
}

const RecordKey* FindRecordKey(std::string_view key) {
  for (const RecordKey& k : AllRecordKeys())
    if (k.key == key) return &k;
  return nullptr;
}

platform::PreferenceStore& Store() { return platform::PreferenceStore::Instance(); }

void RunHomeFirstRunSetup() {
  auto& store = platform::PreferenceStore::Instance();
  if (store.GetInt(keys::InitialLife) == 0) {
    store.SetInt(keys::LifeNumber, 5);
    store.SetInt(keys::InitialLife, 1);
  }
  if (store.GetInt(keys::InitialAudio) == 0) {
    store.SetInt(keys::Music, 1);
    store.SetInt(keys::Sound, 1);
    store.SetInt(keys::InitialAudio, 1);
  }
}

void RunGiftSlotsFirstRunSetup() {
  auto& store = platform::PreferenceStore::Instance();
  if (store.GetInt(keys::InitialRewardGiftBox) == 0) {
    store.SetInt(keys::RewardGiftBox, 1);
    store.SetInt(keys::InitialRewardGiftBox, 1);
  }
}
