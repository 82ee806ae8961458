#pragma once
// Every key of the player's saved record in one place: its type, its value when absent and its
// first-run value. Components read a key when they need it and write a change back at once;
// nothing caches the record across frames.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace keys {
// Integers
inline constexpr std::string_view LifeNumber = "LifeNumber";
inline constexpr std::string_view TotalCoin = "TotalCoin";
inline constexpr std::string_view CurrentCoin = "CurrentCoin";
inline constexpr std::string_view CurrentCrow = "CurrentCrow";
inline constexpr std::string_view CurrentScore = "CurrentScore";
inline constexpr std::string_view BestScore = "BestScore";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
// 1: decorations hold still and effects throw fewer particles.
inline constexpr std::string_view ReducedMotion = "ReducedMotion";
// 1: hazards are drawn with a thick dark outline.
inline constexpr std::string_view StrongOutlines = "StrongOutlines";
inline constexpr std::string_view InitialLife = "InitialLife";
inline constexpr std::string_view InitialAudio = "InitialAudio";
inline constexpr std::string_view InitialRewardGiftBox = "InitialRewardGiftBox";
inline constexpr std::string_view RewardGiftBox = "RewardGiftBox";
inline constexpr std::string_view SlotNumberInProgress = "SlotNumberInProgress";
inline constexpr std::string_view LevelNumber = "LevelNumber";
// Words of the composed per-slot keys ("SlotGift1" … "SlotGift4", likewise the others).
inline constexpr std::string_view SlotGift = "SlotGift";        // integer
inline constexpr std::string_view SlotStatus = "SlotStatus";    // text
inline constexpr std::string_view UnlockTimer = "UnlockTimer";  // text: packed date-time
// Texts
inline constexpr std::string_view LocalizerDefLang = "Localizer_defLang";
// When the next life comes back while the player has fewer than five: packed date-time, "" when
// no life is on its way.
inline constexpr std::string_view LifeRefillAt = "LifeRefillAt";

inline constexpr int kSlotCount = 4;
// What "SlotStatus1".."SlotStatus4" hold: the gift slot's states, in the order of its enum.
inline constexpr std::array<std::string_view, 5> kSlotStatusNames = {"Unlock", "InProgress", "Locked", "Open", "Done"};
// "SlotGift" + 3 → "SlotGift3": the word and the slot number with no separator.
std::string Slot(std::string_view word, int slot);
}  // namespace keys

// The values the game makes sense of in a key; `runner prefs --set` refuses any other.
enum class RecordValues {
  Any,         // any 32-bit integer (amounts, scores) or any text
  Range,       // an integer from `min` to `max`
  GiftBox,     // 0 (no box) or the number of one of the game's gift boxes
  SlotStatus,  // one of keys::kSlotStatusNames
};

struct RecordKey {
  std::string_view key;
  bool isInt;
  int absentInt;                // the value read when the key is missing (texts read as "")
  std::optional<int> firstRun;  // the value the first-run set-up writes, if any
  RecordValues values = RecordValues::Any;
  int min = 0, max = 0;  // for RecordValues::Range

  bool Accepts(int value) const;
  bool Accepts(std::string_view text) const;
  // What Accepts takes, for a message: "0 or 1", "a whole number from 0 to 4", ...
  std::string Allowed() const;
};

// Every key the game reads: the fixed keys, the four slots' and the ten levels' composed keys
// and the language.
const std::array<RecordKey, 50>& AllRecordKeys();
// The entry for `key`, or nullptr for a key the game does not use.
const RecordKey* FindRecordKey(std::string_view key);

namespace platform {
class PreferenceStore;
}
// The saved record every component reads and writes: the one preference store.
platform::PreferenceStore& Store();

// First-run set-up, each step guarded by its own marker so it runs once per installation.
// The home menu calls this when its object is created: five lives, then music and sound on.
void RunHomeFirstRunSetup();
// The gift slots call this when their object is created: the starter gift box 1 waits for a slot.
void RunGiftSlotsFirstRunSetup();
