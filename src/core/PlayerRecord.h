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

inline constexpr int kSlotCount = 4;
// "SlotGift" + 3 → "SlotGift3": the word and the slot number with no separator.
std::string Slot(std::string_view word, int slot);
}  // namespace keys

struct RecordKey {
  std::string_view key;
  bool isInt;
  int absentInt;                // the value read when the key is missing (texts read as "")
  std::optional<int> firstRun;  // the value the first-run set-up writes, if any
};

// Every key the game reads: the fixed keys, the four slots' composed keys and the language.
const std::array<RecordKey, 27>& AllRecordKeys();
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
