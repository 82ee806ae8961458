/*
 * Describes the player's saved record as one table and writes its first values. FindRecordKey
 * looks up a row, and the row then judges a proposed value with Accepts or words the permitted
 * ones with Allowed. Both switch on the same `values` rule, so a new rule needs a case in each of
 * them. The two set-up functions write to the preference store directly without consulting the
 * table, so its first-run column has to be kept equal to what they write.
 */
#include "core/PlayerRecord.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/Economy.h"
#include "platform/PreferenceStore.h"

namespace keys {
// The number is not checked: 1 to kSlotCount give keys of the table, while 0 gives "SlotGift0",
// which FindRecordKey does not know.
std::string Slot(std::string_view word, int slot) { return std::string(word) + std::to_string(slot); }
}  // namespace keys

namespace {
constexpr RecordValues kRange = RecordValues::Range;
}  // namespace

// Built on the first call and kept until the program ends, so references and pointers to rows stay
// valid. A row that stops after its first-run value has the rule Any, and its min and max are not
// used. The array size must match the rows: too few would leave entries with an empty key.
const std::array<RecordKey, 50>& AllRecordKeys() {
  static const std::array<RecordKey, 50> all{{
      {keys::LifeNumber, true, 0, 5},
      {keys::TotalCoin, true, 0, std::nullopt},
      {keys::CurrentCoin, true, 0, std::nullopt},
      {keys::CurrentCrow, true, 0, std::nullopt},
      {keys::CurrentScore, true, 0, std::nullopt},
      {keys::BestScore, true, 0, std::nullopt},
      {keys::Music, true, 0, 1, kRange, 0, 1},
      {keys::Sound, true, 0, 1, kRange, 0, 1},
      {keys::ReducedMotion, true, 0, std::nullopt, kRange, 0, 1},
      {keys::StrongOutlines, true, 0, std::nullopt, kRange, 0, 1},
      {keys::InitialLife, true, 0, 1, kRange, 0, 1},
      {keys::InitialAudio, true, 0, 1, kRange, 0, 1},
      {keys::InitialRewardGiftBox, true, 0, 1, kRange, 0, 1},
      {keys::RewardGiftBox, true, 0, 1, RecordValues::GiftBox},
      {"SlotGift1", true, 0, std::nullopt, RecordValues::GiftBox},
      {"SlotGift2", true, 0, std::nullopt, RecordValues::GiftBox},
      {"SlotGift3", true, 0, std::nullopt, RecordValues::GiftBox},
      {"SlotGift4", true, 0, std::nullopt, RecordValues::GiftBox},
      {keys::SlotNumberInProgress, true, 0, std::nullopt, kRange, 0, keys::kSlotCount},  // 0: no timer runs
      {keys::LevelNumber, true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      // The road of levels (core/LevelProgress.h): won flags and best scores, level by level.
      {"LevelWon1", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon2", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon3", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon4", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon5", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon6", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon7", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon8", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon9", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelWon10", true, 0, std::nullopt, kRange, 0, 1},
      {"LevelBestScore1", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore2", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore3", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore4", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore5", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore6", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore7", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore8", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore9", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"LevelBestScore10", true, 0, std::nullopt, kRange, 0, std::numeric_limits<int>::max()},
      {"SlotStatus1", false, 0, std::nullopt, RecordValues::SlotStatus},
      {"SlotStatus2", false, 0, std::nullopt, RecordValues::SlotStatus},
      {"SlotStatus3", false, 0, std::nullopt, RecordValues::SlotStatus},
      {"SlotStatus4", false, 0, std::nullopt, RecordValues::SlotStatus},
      {"UnlockTimer1", false, 0, std::nullopt},
      {"UnlockTimer2", false, 0, std::nullopt},
      {"UnlockTimer3", false, 0, std::nullopt},
      {"UnlockTimer4", false, 0, std::nullopt},
      {keys::LocalizerDefLang, false, 0, std::nullopt},
      {keys::LifeRefillAt, false, 0, std::nullopt},
  }};
  return all;
}

// The match is exact, case included. "SlotGift4" is found; "SlotGift5" gives nullptr, so check the
// result before using it.
const RecordKey* FindRecordKey(std::string_view key) {
  for (const RecordKey& k : AllRecordKeys())
    if (k.key == key) return &k;
  return nullptr;
}

platform::PreferenceStore& Store() { return platform::PreferenceStore::Instance(); }

// For whole numbers. Any depends on the key's type: 9 is fine for "LifeNumber" but refused for
// "UnlockTimer1", which holds text. Range includes both ends.
bool RecordKey::Accepts(int value) const {
  switch (values) {
    case RecordValues::Any: return isInt;
    case RecordValues::Range: return value >= min && value <= max;
    case RecordValues::GiftBox: return value == 0 || economy::IsGiftBox(value);
    case RecordValues::SlotStatus: return false;
  }
  return false;
}

// For texts, which are not parsed as numbers: "7" is refused for an integer key. A slot status
// must match a name exactly, so "Open" passes and "open" does not.
bool RecordKey::Accepts(std::string_view text) const {
  if (values == RecordValues::SlotStatus)
    return std::find(keys::kSlotStatusNames.begin(), keys::kSlotStatusNames.end(), text) !=
           keys::kSlotStatusNames.end();
  return !isInt;
}

std::string RecordKey::Allowed() const {
  // Names listed as "a, b or c".
  auto list = [](const auto& names) {
    std::string out;
    // The first name is tested before the last, so a single name gets no " or ". The names must be
    // std::string, since the separator is a plain character pointer and needs a string to be
    // joined to.
    for (size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return out;
  };
  switch (values) {
    case RecordValues::Any:
      return isInt ? "a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                         std::to_string(std::numeric_limits<int>::max())
                   : "any text";
    case RecordValues::Range:
      // Two neighbouring values read better as a choice: 0 and 1 give "0 or 1", while 0 and 4 give
      // "a whole number from 0 to 4".
      if (max == min + 1) return std::to_string(min) + " or " + std::to_string(max);
      return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    case RecordValues::GiftBox: {
      // Zero is listed by hand because Accepts takes it beside the box numbers, and the table of
      // boxes is only walked for the rest.
      std::vector<std::string> numbers = {"0 (no box)"};
      for (const economy::GiftBoxKind& box : economy::kGiftBoxes) numbers.push_back(std::to_string(box.number));
      return list(numbers);
    }
    case RecordValues::SlotStatus:
      return "one of " + list(std::vector<std::string>(keys::kSlotStatusNames.begin(), keys::kSlotStatusNames.end()));
  }
  return {};
}

// Tests the markers and not the values, because 0 is also an ordinary value: a player with no
// lives left or with music switched off must keep that at the next start. Lives and audio have
// separate markers, so a record that has only one of them still gets the other part.
void RunHomeFirstRunSetup() {
  auto& store = platform::PreferenceStore::Instance();
  if (store.GetInt(keys::InitialLife) == 0) {
    store.SetInt(keys::LifeNumber, 5);
    // The marker follows the value it vouches for; set first, it could stand for lives that were
    // never written.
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
  // "RewardGiftBox" itself cannot tell a first run, since 0 there also means that no box is
  // waiting.
  if (store.GetInt(keys::InitialRewardGiftBox) == 0) {
    store.SetInt(keys::RewardGiftBox, 1);
    store.SetInt(keys::InitialRewardGiftBox, 1);
  }
}
