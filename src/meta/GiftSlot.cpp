#include "meta/GiftSlot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/AnimatorParameters.h"
#include "core/Economy.h"
#include "core/PlayerRecord.h"
#include "core/WaitingGiftBox.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/MenuHome.h"
#include "meta/MetaFeedback.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

using engine::Show;

namespace {

using Status = GiftSlot::SlotStatus;

// "1-2": what opening the box can grant, as its range label and the gift page show it.
std::string RangeText(int from, int to) { return economy::RangeText(economy::GrantRange(from, to)); }

// A draw from a box's range: any number its label shows, each as likely.
int Draw(int from, int to) {
  const economy::Grant grant = economy::GrantRange(from, to);
  return grant.least == grant.most ? grant.least : engine::Random::Range(grant.least, grant.most + 1);
}

}  // namespace

const char* GiftSlot::Name(SlotStatus status) {
  // The record's words for the states, which `runner prefs --set` also checks against.
  static_assert(static_cast<size_t>(Status::Done) + 1 == keys::kSlotStatusNames.size());
  const auto index = static_cast<size_t>(status);
  return (index < keys::kSlotStatusNames.size() ? keys::kSlotStatusNames[index] : keys::kSlotStatusNames.back()).data();
}

std::optional<GiftSlot::SlotStatus> GiftSlot::ParseStatus(std::string_view text) {
  for (size_t i = 0; i < keys::kSlotStatusNames.size(); ++i)
    if (text == keys::kSlotStatusNames[i]) return static_cast<SlotStatus>(i);
  return std::nullopt;
}

std::string GiftSlot::TimerText(platform::TimeSpan span) {
  const int64_t total = std::max<int64_t>(0, span.ticks / platform::TimeSpan::kTicksPerSecond);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
  return text;
}

void GiftSlot::Awake() { RunGiftSlotsFirstRunSetup(); }

void GiftSlot::Start() {
  for (int n = 1; n <= keys::kSlotCount; ++n)
    keys_[n - 1] = {keys::Slot(keys::SlotGift, n), keys::Slot(keys::SlotStatus, n), keys::Slot(keys::UnlockTimer, n)};
  localTapToUnlock = GameLanguage::LocalizedText(txtTapToUnlock);
  localInProgress = GameLanguage::LocalizedText(txtInProgress);
  localLocked = GameLanguage::LocalizedText(txtLocked);
  localOpen = GameLanguage::LocalizedText(txtOpen);

  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  getMenuHome = GetComponent<MenuHome>();
  pfMenuLifeImg = gameObject()->scene()->FindWithTag(tags::UILife);
  pfMenuCoinImg = gameObject()->scene()->FindWithTag(tags::UICoin);

  for (const SlotItem& item : totalSlot) {
    const int n = item.slotNumber;
    item.btnUnlock->AddListener([this, n] { TapToUnlock(n); });
    item.btnOpen->AddListener([this, n] { TapToOpen(n); });
    Show(item.btnUnlock, false);
    Show(item.btnOpen, false);
    Show(item.blankSlot, false);
  }
  Show(slotOpenBoard, false);
  slotOpenBoard->AddListener([this] { CloseOpenedSlot(); });
  slotOpen->AddListener([this] { CloseOpenedSlot(); });
}

void GiftSlot::Update() { FillSlot(); }

const GiftSlot::GiftBoxItem* GiftSlot::FindBox(int giftBoxNumber) const {
  for (const GiftBoxItem& box : totalGiftBox)
    if (box.giftBoxNumber == giftBoxNumber) return &box;
  return nullptr;
}

void GiftSlot::SetStatus(int n, SlotStatus status) {
  Store().SetString(keys_[n - 1].status, Name(status));
  if (engine::Trace::Enabled()) engine::Trace::Event("slot " + std::to_string(n) + " " + Name(status));
}

void GiftSlot::FillSlot() {
  PlaceWaitingGiftBox();  // a pending gift goes to the lowest free slot
  for (int n = 1; n <= keys::kSlotCount; ++n) DrawSlot(n, totalSlot[n - 1]);
}

void GiftSlot::DrawSlot(int n, const SlotItem& item) {
  auto& store = Store();
  const int number = store.GetInt(keys_[n - 1].gift);
  if (number == 0) {
    DrawFree(item);
    return;
  }
  Show(item.blankSlot, false);
  const GiftBoxItem* box = FindBox(number);
  item.unlockGifboxHolder->sprite = box ? box->giftBoxImage : unknownGiftBoxImage;
  item.tmLifeRange->SetText(box ? RangeText(box->lifeNumberFrom, box->lifeNumberTo) : "?");
  item.tmCoinRange->SetText(box ? RangeText(box->coinNumberFrom, box->coinNumberTo) : "?");
  const platform::TimeSpan full = platform::TimeSpan::FromSeconds(box ? box->unlockTimerInterval : 0);

  std::optional<SlotStatus> stored = ParseStatus(store.ViewString(keys_[n - 1].status));
  // A filled slot always has a state; one without (a record edited by hand) can be started.
  if (!stored || stored == Status::Done) {
    SetStatus(n, Status::Unlock);
    stored = Status::Unlock;
  }
  // Each step draws its state and may store the next one, which the steps after it draw in the
  // same frame: an Unlock slot that finds a timer running is drawn Locked at once, an expired
  // slot is drawn Open at once, while a Locked slot whose wait is over is drawn as Unlock only
  // on the next frame.
  SlotStatus status = *stored;
  if (status == Status::Unlock) status = DrawUnlock(n, item, full);
  if (status == Status::InProgress) status = DrawInProgress(n, item, full);
  if (status == Status::Locked) status = DrawLocked(n, item, full);
  if (status == Status::Open) DrawOpen(n, item, box);
}

void GiftSlot::DrawFree(const SlotItem& item) {
  Show(item.btnUnlock, false);
  Show(item.btnOpen, false);
  Show(item.blankSlot, true);
}

// The closed card with its unlock button shown, enabled or not, and the open card hidden.
void GiftSlot::DrawClosed(const SlotItem& item, const std::string& message, bool inProgress, bool canStart) {
  item.tmUnlockMessage->SetText(message);
  Show(item.bgSlotInProgress, inProgress);
  Show(item.bgSlotOpen, false);
  item.btnUnlock->interactable = canStart;
  Show(item.btnUnlock, true);
  Show(item.btnOpen, false);
}

GiftSlot::SlotStatus GiftSlot::DrawUnlock(int n, const SlotItem& item, platform::TimeSpan full) {
  item.tmUnlockTimer->SetText(TimerText(full));
  if (Store().GetInt(keys::SlotNumberInProgress) != 0) {  // another slot's timer runs: wait
    SetStatus(n, Status::Locked);
    return Status::Locked;
  }
  DrawClosed(item, localTapToUnlock, false, true);
  return Status::Unlock;
}

GiftSlot::SlotStatus GiftSlot::DrawInProgress(int n, const SlotItem& item, platform::TimeSpan full) {
  auto& store = Store();
  const std::string& timerKey = keys_[n - 1].timer;
  currentTime = platform::Clock::Now();
  const auto stored = platform::DateTime::FromBinaryText(store.ViewString(timerKey));
  // The timer never shows more than its box's interval: a moment further ahead (the device
  // clock was turned back while the game was closed, or the text is damaged) is pulled in.
  if (!stored || *stored - currentTime > full) {
    unlockTime = currentTime + full;
    store.SetString(timerKey, unlockTime.ToBinaryText());
  } else {
    unlockTime = *stored;
  }
  actualTimer = unlockTime - currentTime;
  if (actualTimer.ticks < 0) {
    store.SetInt(keys::SlotNumberInProgress, 0);
    SetStatus(n, Status::Open);
    return Status::Open;
  }
  item.tmUnlockTimer->SetText(TimerText(actualTimer));
  DrawClosed(item, localInProgress, true, false);
  return Status::InProgress;
}

GiftSlot::SlotStatus GiftSlot::DrawLocked(int n, const SlotItem& item, platform::TimeSpan full) {
  if (Store().GetInt(keys::SlotNumberInProgress) == 0) {  // the wait is over
    SetStatus(n, Status::Unlock);
    return Status::Unlock;
  }
  item.tmUnlockTimer->SetText(TimerText(full));
  DrawClosed(item, localLocked, false, false);
  return Status::Locked;
}

void GiftSlot::DrawOpen(int n, const SlotItem& item, const GiftBoxItem* box) {
  auto& store = Store();
  if (store.GetInt(keys::SlotNumberInProgress) == n) store.SetInt(keys::SlotNumberInProgress, 0);
  Show(item.bgSlotInProgress, false);
  Show(item.bgSlotOpen, true);
  item.openGifboxHolder->sprite = box ? box->giftBoxImage : unknownGiftBoxImage;
  item.tmOpenMessage->SetText(localOpen);
  Show(item.btnUnlock, false);
  Show(item.btnOpen, true);
  store.SetString(keys_[n - 1].timer, "");
}

void GiftSlot::TapToUnlock(int slotNumber) {
  auto& store = Store();
  std::array<int, 4> gifts{};
  for (int n = 1; n <= keys::kSlotCount; ++n) gifts[n - 1] = store.GetInt(keys_[n - 1].gift);
  meta::PlayClip(soundGiftUnlock);  // on every tap, before any check
  if (slotNumber < 1 || slotNumber > keys::kSlotCount || gifts[slotNumber - 1] == 0) return;
  SetStatus(slotNumber, Status::InProgress);
  const GiftBoxItem* box = FindBox(gifts[slotNumber - 1]);
  const platform::DateTime unlock =
      platform::Clock::Now() + platform::TimeSpan::FromSeconds(box ? box->unlockTimerInterval : 0);
  store.SetString(keys_[slotNumber - 1].timer, unlock.ToBinaryText());
  store.SetInt(keys::SlotNumberInProgress, slotNumber);
}

void GiftSlot::TapToOpen(int slotNumber) {
  for (int n = 1; n <= keys::kSlotCount; ++n) slotStatus[n - 1] = ParseStatus(Store().ViewString(keys_[n - 1].status));
  // Only an open slot opens, and a tap opens it once, however many other slots are open too.
  if (slotNumber >= 1 && slotNumber <= keys::kSlotCount && slotStatus[slotNumber - 1] == Status::Open)
    PopulateOpenSlot(slotNumber);
}

void GiftSlot::PopulateOpenSlot(int slotNumber) {
  auto& store = Store();
  lifeNumber = Wallet::Lives();
  totalCoin = Wallet::Coins();
  const int number =
      slotNumber >= 1 && slotNumber <= keys::kSlotCount ? store.GetInt(keys_[slotNumber - 1].gift) : 0;
  if (number != 0) {
    if (const GiftBoxItem* box = FindBox(number)) {
      const int lives = Draw(box->lifeNumberFrom, box->lifeNumberTo);
      const int coins = Draw(box->coinNumberFrom, box->coinNumberTo);
      rewardGiftBoxHolder->sprite = box->rewardGiftBoxImage;
      tmRewardLife->SetText("+" + std::to_string(lives));
      tmRewardCoin->SetText("+" + std::to_string(coins));
      lifeNumber = Wallet::AddLives(lives);
      totalCoin = Wallet::AddCoins(coins);
      Show(slotOpenBoard, true);
      if (engine::Trace::Enabled())
        engine::Trace::Event("grant lives=" + std::to_string(lives) + " coins=" + std::to_string(coins));
    } else {
      platform::Log::Line("gift slot " + std::to_string(slotNumber) + ": gift box " + std::to_string(number) +
                          " is not a kind this game knows; the slot opens empty");
    }
    store.SetInt(keys_[slotNumber - 1].gift, 0);
    SetStatus(slotNumber, Status::Done);
  }
  AnimateLifeCoin(0.5f);
  getMenuHome->RefreshLifeNumberCoin();
}

void GiftSlot::AnimateLifeCoin(float sec) {
  StartSequence(sec, [this] {
    meta::Pulse(imgGiftCoin, animation::CoinCollected);
    meta::PlayClip(soundCoin);
    meta::Pulse(imgGiftLife, animation::LifeChanged);
    meta::PlayClip(soundLife);
  });
}

void GiftSlot::CloseOpenedSlot() { Show(slotOpenBoard, false); }
