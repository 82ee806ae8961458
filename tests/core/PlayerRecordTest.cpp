// The player record's first-run set-up and its list of keys.
#include "core/PlayerRecord.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/PreferenceStore.h"

namespace {

// An emptied store stands for a first launch. Nothing is put back afterwards, as each test starts
// by wiping it.
class PlayerRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { store.DeleteAll(); }
  platform::PreferenceStore& store = platform::PreferenceStore::Instance();
};

TEST_F(PlayerRecordTest, FirstLaunchGivesFiveLivesSoundOnAndTheStarterGiftBox) {
  RunHomeFirstRunSetup();
  RunGiftSlotsFirstRunSetup();
  EXPECT_EQ(store.GetInt(keys::LifeNumber), 5);
  EXPECT_EQ(store.GetInt(keys::Music), 1);
  EXPECT_EQ(store.GetInt(keys::Sound), 1);
  EXPECT_EQ(store.GetInt(keys::RewardGiftBox), 1);
  // Beside the values, each set-up leaves a marker of 1, which lets a later launch tell a finished
  // set-up from a missing one.
  for (auto marker : {keys::InitialLife, keys::InitialAudio, keys::InitialRewardGiftBox})
    EXPECT_EQ(store.GetInt(marker), 1) << marker;
}

TEST_F(PlayerRecordTest, LaterLaunchesLeaveTheRecordAsStoredEvenWithNoLivesLeft) {
  RunHomeFirstRunSetup();
  RunGiftSlotsFirstRunSetup();
  // Zero is the telling value: if the set-up went by the amounts instead of the markers, a player
  // without lives would be given five again at each launch.
  store.SetInt(keys::LifeNumber, 0);
  store.SetInt(keys::Music, 0);
  store.SetInt(keys::RewardGiftBox, 0);
  RunHomeFirstRunSetup();
  RunGiftSlotsFirstRunSetup();
  EXPECT_EQ(store.GetInt(keys::LifeNumber), 0);
  EXPECT_EQ(store.GetInt(keys::Music), 0);
  EXPECT_EQ(store.GetInt(keys::RewardGiftBox), 0);
}

TEST_F(PlayerRecordTest, KeyListIsUniqueAndMatchesTheComposedSlotKeys) {
  std::set<std::string_view> seen;
  // insert reports false for a key already in the set, so a duplicate is caught at the entry that
  // repeats it. The set holds views, so the key texts must outlive it.
  for (const RecordKey& k : AllRecordKeys()) EXPECT_TRUE(seen.insert(k.key).second) << k.key;
  for (int slot = 1; slot <= keys::kSlotCount; ++slot)
    for (auto word : {keys::SlotGift, keys::SlotStatus, keys::UnlockTimer})
      EXPECT_TRUE(seen.count(keys::Slot(word, slot))) << keys::Slot(word, slot);
  // The composed form is the word followed directly by the slot number. A change here would orphan
  // values already stored under the old key.
  EXPECT_EQ(keys::Slot(keys::SlotGift, 3), "SlotGift3");
}

}  // namespace
