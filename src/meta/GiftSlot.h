#pragma once
// The four gift slots of the home screen. A gift box won in a level waits in "RewardGiftBox"
// and drops into the first free slot; tapping a slot starts its unlock timer (one slot at a
// time, the other filled slots wait locked); the timer runs on the wall clock, also while the
// game is closed; an opened slot grants random lives and coins from its box's ranges, shows
// them on a reward board and is free again. The whole display is recomputed from the record
// every frame.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/Clock.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine
class MenuHome;

class GiftSlot : public engine::ComponentBase<GiftSlot> {
 public:
  enum class SlotStatus { Unlock = 0, InProgress = 1, Locked = 2, Open = 3, Done = 4 };
  // The stored text of a state ("InProgress"), and the state of a stored text (none for an empty
  // or unknown text).
  static const char* Name(SlotStatus status);
  static std::optional<SlotStatus> ParseStatus(std::string_view text);

  // One kind of gift box. Ranges draw from the lower bound up to the upper bound minus one, and
  // the slot's labels show those numbers ("1-2" for lives 1 to 3).
  struct GiftBoxItem {
    int giftBoxNumber = 0;
    int unlockTimerInterval = 0;  // seconds
    int lifeNumberFrom = 0, lifeNumberTo = 0;
    int coinNumberFrom = 0, coinNumberTo = 0;
    std::string giftBoxImage;        // the box on a slot
    std::string rewardGiftBoxImage;  // the box on the reward board
  };

  // The widgets of one slot.
  struct SlotItem {
    int slotNumber = 0;
    engine::Button* btnUnlock = nullptr;
    engine::GameObject* bgSlotInProgress = nullptr;
    engine::Image* unlockGifboxHolder = nullptr;
    engine::TextLabel* tmUnlockTimer = nullptr;
    engine::TextLabel* tmUnlockMessage = nullptr;
    engine::TextLabel* tmLifeRange = nullptr;
    engine::TextLabel* tmCoinRange = nullptr;
    engine::Button* btnOpen = nullptr;
    engine::Image* openGifboxHolder = nullptr;
    engine::GameObject* bgSlotOpen = nullptr;
    engine::TextLabel* tmOpenMessage = nullptr;
    engine::GameObject* blankSlot = nullptr;
  };

  std::string soundGiftUnlock = "giftunlock";  // clip names; an empty name plays nothing
  std::string soundCoin = "coin";
  std::string soundLife = "reward";
  engine::Button* slotOpenBoard = nullptr;  // the reward board: a tap anywhere closes it
  engine::Button* slotOpen = nullptr;       // a second control that closes it
  engine::Image* rewardGiftBoxHolder = nullptr;
  engine::TextLabel* tmRewardLife = nullptr;
  engine::TextLabel* tmRewardCoin = nullptr;
  engine::GameObject* imgGiftLife = nullptr;  // with animators
  engine::GameObject* imgGiftCoin = nullptr;
  std::vector<SlotItem> totalSlot;  // exactly four, slot numbers 1..4 in order
  std::vector<GiftBoxItem> totalGiftBox;
  // Shown on a slot whose stored box number has no entry above.
  std::string unknownGiftBoxImage = "gift_unknown";
  MenuHome* getMenuHome = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The timer's text: hours (whole days left out), minutes and seconds, "01:30:00".
  static std::string TimerText(platform::TimeSpan span);

  void FillSlot();
  void TapToUnlock(int slotNumber);
  void TapToOpen(int slotNumber);
  void PopulateOpenSlot(int slotNumber);
  void AnimateLifeCoin(float sec);
  void CloseOpenedSlot();

 private:
  const GiftBoxItem* FindBox(int giftBoxNumber) const;
  // One slot's frame: a free slot, or a filled one drawn by its state.
  void DrawSlot(int n, const SlotItem& item);
  void DrawFree(const SlotItem& item);
  void DrawClosed(const SlotItem& item, const std::string& message, bool inProgress, bool canStart);
  // Each draws its state and answers the state the slot is in afterwards.
  SlotStatus DrawUnlock(int n, const SlotItem& item, platform::TimeSpan full);
  SlotStatus DrawInProgress(int n, const SlotItem& item, platform::TimeSpan full);
  SlotStatus DrawLocked(int n, const SlotItem& item, platform::TimeSpan full);
  void DrawOpen(int n, const SlotItem& item, const GiftBoxItem* box);
  void SetStatus(int n, SlotStatus status);

  std::string txtTapToUnlock = "Tap to Unlock";
  std::string txtInProgress = "In Progress";
  std::string txtLocked = "Locked";
  std::string txtOpen = "OPEN";
  // Their translations, looked up once per scene: a language change reloads the scene.
  std::string localTapToUnlock, localInProgress, localLocked, localOpen;
  // The slots' record keys ("SlotGift1" ...), made once instead of every frame.
  struct SlotKeys {
    std::string gift, status, timer;
  };
  std::array<SlotKeys, 4> keys_;
  int lifeNumber = 0;
  int totalCoin = 0;
  std::array<std::optional<SlotStatus>, 4> slotStatus;  // slotStatus1..4 as read at a tap on an open button
  platform::DateTime currentTime;
  platform::DateTime unlockTime;
  platform::TimeSpan actualTimer;
  engine::GameObject* pfMenuLifeImg = nullptr;
  engine::GameObject* pfMenuCoinImg = nullptr;
};
