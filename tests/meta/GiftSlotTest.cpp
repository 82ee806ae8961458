// The gift slots on a scripted wall clock: filling, the one running timer, expiry (also while
// the game is closed), opening and its grant, and the record they leave behind.
#include "HomeScenario.h"

#include <climits>
#include <cstdio>
#include <map>
#include <set>

#include "core/Economy.h"
#include "engine/ui/Image.h"

namespace {

// The helpers read the widgets of the loaded home scene, not the record, so they need LoadHome
// first. The tests compare them with Status and Int, which read the record, because a label can
// trail the stored state by a frame.
class GiftSlotTest : public HomeScenario {
 protected:
  // Box 1 unlocks in 5 minutes, box 2 in an hour, box 3 in four hours (the game's table).
  static constexpr double kBox1 = 5 * 60, kBox2 = 60 * 60;

  // Slots count from 1 here and in the record keys, while the array counts from 0: slot(2) is
  // totalSlot[1]. Nothing checks the range, so n must be at least 1.
  const GiftSlot::SlotItem& slot(int n) { return slots().totalSlot[n - 1]; }
  std::string TimerLabel(int n) { return slot(n).tmUnlockTimer->text(); }
  std::string MessageLabel(int n) { return slot(n).tmUnlockMessage->text(); }
  bool UnlockEnabled(int n) { return slot(n).btnUnlock->interactable; }
};

// Follows the order in which the slots are handled within a frame. Slot 1 is drawn before slot 2,
// so it learns that slot 2 has expired only one frame later, and its label changes one frame after
// its state does.
TEST_F(GiftSlotTest, StartingOneSlotLocksTheOthersUntilItExpires) {
  Returning(3);
  PutGift(1, 1, "Unlock");
  PutGift(2, 2, "Unlock");
  LoadHome();
  Frames(1);
  EXPECT_EQ(MessageLabel(1), "Tap to Unlock");
  EXPECT_EQ(TimerLabel(2), "01:00:00");
  Press("btnUnlock2");
  // The key holds the number of the one running slot, and 0 when none runs. The other slots lock
  // themselves by it.
  EXPECT_EQ(Int(keys::SlotNumberInProgress), 2);
  Frames(1);
  // In the frame slot 2 is first drawn running, slot 1 is locked.
  EXPECT_EQ(Status(1), "Locked");
  EXPECT_EQ(MessageLabel(1), "Locked");
  EXPECT_FALSE(UnlockEnabled(1));
  EXPECT_EQ(Status(2), "InProgress");
  EXPECT_EQ(MessageLabel(2), "In Progress");
  EXPECT_FALSE(UnlockEnabled(2));
  EXPECT_EQ(TimerLabel(2), "00:59:59");

  // A little under an hour is left and part seconds are dropped, hence 00:59:59 above. After 3598
  // more seconds a little under two remain, shown as 00:00:01, and the next two seconds pass the
  // end.
  ClockForward(kBox2 - 2);
  Frames(1);
  EXPECT_EQ(TimerLabel(2), "00:00:01") << "counts down";
  ClockForward(2);
  Frames(1);
  EXPECT_EQ(Status(2), "Open") << "drawn open in the expiry frame";
  EXPECT_TRUE(Shown("btnOpen2"));
  EXPECT_EQ(Int(keys::SlotNumberInProgress), 0);
  EXPECT_EQ(Text(keys::Slot(keys::UnlockTimer, 2)), "");
  EXPECT_EQ(Status(1), "Locked") << "slot 1 was drawn before slot 2 expired";
  Frames(1);
  EXPECT_EQ(Status(1), "Unlock");
  EXPECT_EQ(MessageLabel(1), "Locked") << "drawn as Unlock only on the frame after";
  Frames(1);
  EXPECT_EQ(MessageLabel(1), "Tap to Unlock");
  EXPECT_TRUE(UnlockEnabled(1));
}

// The opposite order to the test before: slot 1 expires and clears the running number before slot
// 2 has its turn in the same frame. Slot 2 is therefore "Unlock" at once, though its label is
// checked a frame later.
TEST_F(GiftSlotTest, ALockedSlotAboveTheExpiringOneUnlocksInTheExpiryFrame) {
  Returning(3);
  PutGift(1, 1, "Unlock");
  PutGift(2, 2, "Unlock");
  LoadHome();
  Frames(1);
  Press("btnUnlock1");
  Frames(1);
  EXPECT_EQ(Status(2), "Locked");
  ClockForward(kBox1);
  Frames(1);
  EXPECT_EQ(Status(1), "Open");
  EXPECT_EQ(Status(2), "Unlock");
  Frames(1);
  EXPECT_EQ(MessageLabel(2), "Tap to Unlock");
}

TEST_F(GiftSlotTest, ATimerThatRanOutWhileTheGameWasClosedIsOpenOnTheFirstFrame) {
  Returning(3);
  PutGift(1, 1, "Unlock");
  LoadHome();
  Frames(1);
  Press("btnUnlock1");
  Frames(1);
  engine::SceneManager::Unload();  // the game closes with the timer running
  // The record keeps the moment the timer ends, not the time left, so it needs no frames to run
  // down. 301 seconds pass the 300 of box 1, and the first frame after loading finds the moment
  // gone.
  ClockForward(kBox1 + 1);
  LoadHome();
  Frames(1);
  EXPECT_EQ(Status(1), "Open");
  EXPECT_TRUE(Shown("btnOpen1"));
}

TEST_F(GiftSlotTest, ATimerNeverShowsMoreThanItsIntervalWhenTheClockWentBack) {
  Returning(3);
  // A running slot is stored in two places, its own status and the number in progress, and both
  // are set here as a started timer would leave them.
  PutGift(1, 2, "InProgress");
  store().SetInt(keys::SlotNumberInProgress, 1);
  // Stored an hour and a half ahead: the device clock was turned back while the game was closed.
  const platform::DateTime ahead = platform::Clock::Now() + platform::TimeSpan::FromSeconds(kBox2 * 1.5);
  store().SetString(keys::Slot(keys::UnlockTimer, 1), ahead.ToBinaryText());
  LoadHome();
  Frames(1);
  EXPECT_EQ(TimerLabel(1), "01:00:00");
  // The stored end was 5400 seconds ahead and box 2 takes 3600. Opening after 3600 shows that the
  // wait itself is cut short: if only the label were limited, 1800 seconds would still be left.
  ClockForward(kBox2);
  Frames(1);
  EXPECT_EQ(Status(1), "Open");
}

// RewardGiftBox holds the number of a box that has no slot yet. With slots 2 and 4 taken, box 3
// goes to slot 1 rather than slot 3, and the key returns to 0 so that the box is placed just once.
TEST_F(GiftSlotTest, APendingGiftGoesToTheLowestFreeSlotOrWaits) {
  Returning(3);
  PutGift(2, 1, "Unlock");
  PutGift(4, 1, "Unlock");
  store().SetInt(keys::RewardGiftBox, 3);
  LoadHome();
  Frames(1);
  EXPECT_EQ(Gift(1), 3);
  EXPECT_EQ(Gift(3), 0);
  EXPECT_EQ(Int(keys::RewardGiftBox), 0);

  PutGift(3, 2, "Unlock");
  store().SetInt(keys::RewardGiftBox, 2);
  Frames(2);
  EXPECT_EQ(Int(keys::RewardGiftBox), 2) << "all four taken: it stays pending";
}

TEST_F(GiftSlotTest, TimerTextLeavesOutWholeDays) {
  // Hours are what remains after whole days: 90000 seconds are 86400 + 3600 and read 01:00:00,
  // while exactly one day reads as zero. Part seconds are cut, not rounded, so 59.9 gives 59.
  const std::pair<double, const char*> cases[] = {
      {3600, "01:00:00"}, {5400, "01:30:00"}, {86400, "00:00:00"}, {90000, "01:00:00"}, {59.9, "00:00:59"}, {0, "00:00:00"}};
  for (auto [seconds, text] : cases)
    EXPECT_EQ(GiftSlot::TimerText(platform::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

TEST_F(GiftSlotTest, OpeningGrantsWithinTheRangeAndFreesTheSlot) {
  Returning(3, 10);
  LoadHome();
  Frames(1);
  // The upper bound of a range is left out unless both bounds are equal: 1 and 3 give 1 or 2, 100
  // and 100 give 100. The entries go into the loaded scene's own table, so they must be added
  // after LoadHome.
  slots().totalGiftBox.push_back({7, 0, 1, 3, 100, 100, "gift1", "gift3"});  // lives 1 or 2, exactly 100 coins
  slots().totalGiftBox.push_back({8, 0, 3, 1, 5, 5, "gift1", "gift1"});      // written the wrong way round
  std::set<int> lives;
  int lives8 = 0;
  // The boxes take turns, twenty openings each. SetUp seeds the random numbers with 1, so the
  // draws are the same on every run and the check that both amounts turn up does not depend on
  // luck.
  for (int i = 0; i < 40; ++i) {
    const int box = i % 2 ? 8 : 7;
    PutGift(1, box, "Open");
    Frames(1);
    EXPECT_EQ(slot(1).tmLifeRange->text(), "1-2") << box;
    EXPECT_EQ(slot(1).tmCoinRange->text(), box == 7 ? "100" : "5") << "equal bounds grant just that";
    const int before = Int(keys::LifeNumber), coinsBefore = Int(keys::TotalCoin);
    Press("btnOpen1");
    const int got = Int(keys::LifeNumber) - before;
    if (box == 7) lives.insert(got);
    // Each amount granted sets its own bit: 1 sets 2, 2 sets 4, so both together make 6. A grant
    // of 3 would add 8 and fail the comparison below.
    if (box == 8) lives8 |= 1 << got;
    EXPECT_EQ(Int(keys::TotalCoin) - coinsBefore, box == 7 ? 100 : 5);
    EXPECT_EQ(home().tmLifeNumber->text(), std::to_string(Int(keys::LifeNumber))) << "counters at once";
    EXPECT_EQ(Gift(1), 0);
    EXPECT_EQ(Status(1), "Done");
  }
  EXPECT_EQ(lives, (std::set<int>{1, 2})) << "1-3 never grants 3";
  EXPECT_EQ(lives8, (1 << 1) | (1 << 2)) << "3-1 draws between the same bounds";

  PutGift(1, 7, "Open");
  Frames(1);
  events.clear();
  Press("btnOpen1");
  EXPECT_TRUE(Shown("slotOpenBoard"));
  EXPECT_EQ(slots().tmRewardCoin->text(), "+100");
  EXPECT_EQ(slots().rewardGiftBoxHolder->sprite, "gift3");
  // The label starts with a plus sign, which substr(1) drops: "+2" has to match the event "grant
  // lives=2 coins=100". The events were cleared before the press, so just this opening is counted.
  EXPECT_EQ(Count("grant lives=" + slots().tmRewardLife->text().substr(1) + " coins=100"), 1);
  Press("slotOpen");
  EXPECT_FALSE(Shown("slotOpenBoard"));
}

// The two ends of a range label ("1-2", or "5" for exactly 5).
std::pair<int, int> Ends(const std::string& label) {
  int least = 0, most = 0;
  // sscanf returns how many numbers it read. "50-149" gives 2 and the pair {50, 149}; "5" gives 1,
  // so the single number serves as both ends.
  const int read = std::sscanf(label.c_str(), "%d-%d", &least, &most);
  return {least, read == 2 ? most : least};
}

TEST_F(GiftSlotTest, EveryBoxShowsTheSameRangesOnItsCardAndTheGiftPageAndGrantsJustThose) {
  Returning(3, 0);
  ASSERT_TRUE(engine::SceneManager::LoadNow("SceneGift"));
  Frames(1);
  // The texts are copied out because LoadHome replaces the gift page and its labels before they
  // are compared.
  std::map<int, std::pair<std::string, std::string>> page;  // box → its lives and coins on the gift page
  for (const economy::GiftBoxKind& box : economy::kGiftBoxes) {
    engine::GameObject* card = Find("GiftKind" + std::to_string(box.number));
    ASSERT_NE(card, nullptr) << box.number;
    page[box.number] = {card->FindChild("Lives")->GetComponent<engine::TextLabel>()->text(),
                        card->FindChild("Coins")->GetComponent<engine::TextLabel>()->text()};
  }
  EXPECT_EQ(page[1].first, "1-2") << "the upper bounds are never drawn";
  EXPECT_EQ(page[1].second, "50-149");

  LoadHome();
  for (const economy::GiftBoxKind& box : economy::kGiftBoxes) {
    SCOPED_TRACE(box.number);
    PutGift(1, box.number, "Unlock");
    Frames(1);
    EXPECT_EQ(slot(1).tmLifeRange->text(), page[box.number].first);
    EXPECT_EQ(slot(1).tmCoinRange->text(), page[box.number].second);
    EXPECT_EQ(TimerLabel(1), GiftSlot::TimerText(platform::TimeSpan::FromSeconds(box.unlockSeconds)));

    const auto [leastLives, mostLives] = Ends(page[box.number].first);
    const auto [leastCoins, mostCoins] = Ends(page[box.number].second);
    std::set<int> lives;
    // Sixty openings are enough to see every number of lives, but not every number of coins: box 1
    // alone has a hundred amounts, 50 to 149. Coins are therefore only checked against the two
    // ends.
    for (int i = 0; i < 60; ++i) {
      PutGift(1, box.number, "Open");
      Frames(1);
      const int livesBefore = Int(keys::LifeNumber), coinsBefore = Int(keys::TotalCoin);
      Press("btnOpen1");
      lives.insert(Int(keys::LifeNumber) - livesBefore);
      const int coins = Int(keys::TotalCoin) - coinsBefore;
      EXPECT_GE(coins, leastCoins);
      EXPECT_LE(coins, mostCoins);
      Press("slotOpen");
    }
    std::set<int> shown;
    for (int n = leastLives; n <= mostLives; ++n) shown.insert(n);
    EXPECT_EQ(lives, shown) << "every number the label shows, and no other";
  }
}

// One life and ten coins below the largest int, any larger grant would overflow a plain addition.
// The sum has to stop at INT_MAX, and the slot is still freed.
TEST_F(GiftSlotTest, OpeningIntoAFullWalletHoldsAtTheLargestAmount) {
  Returning(INT_MAX - 1, INT_MAX - 10);
  PutGift(1, 5, "Open");
  LoadHome();
  Frames(1);
  Press("btnOpen1");
  EXPECT_EQ(Int(keys::LifeNumber), INT_MAX);
  EXPECT_EQ(Int(keys::TotalCoin), INT_MAX);
  EXPECT_EQ(home().tmCoin->text(), "2147483647");
  EXPECT_EQ(Gift(1), 0) << "the box is opened all the same";
}

TEST_F(GiftSlotTest, AFilledSlotWithoutAStateItKnowsCanBeStarted) {
  // States are matched exactly, so "unlock" in small letters is as unknown as an empty text.
  // "Done" belongs to a free slot and does not fit one that holds a box.
  for (const char* stored : {"", "Done", "unlock", "Opened"}) {
    Returning(3, 0);
    PutGift(1, 2, stored);
    LoadHome();
    Frames(1);
    EXPECT_EQ(Status(1), "Unlock") << '"' << stored << '"';
    EXPECT_EQ(MessageLabel(1), "Tap to Unlock") << '"' << stored << '"';
    EXPECT_TRUE(UnlockEnabled(1));
  }
}

TEST_F(GiftSlotTest, ATapWithSeveralSlotsOpenGrantsOnce) {
  Returning(3, 0);
  PutGift(1, 1, "Open");
  PutGift(2, 1, "Open");
  LoadHome();
  Frames(1);
  events.clear();
  Press("btnOpen2");
  Frames(1);
  EXPECT_EQ(Gift(1), 1);
  EXPECT_EQ(Gift(2), 0);
  int grants = 0;
  // rfind with position 0 matches only at the start of the text, and the comparison adds 1 for
  // each event that begins with "grant ".
  for (const auto& e : events) grants += e.rfind("grant ", 0) == 0;
  EXPECT_EQ(grants, 1);
}

TEST_F(GiftSlotTest, ABoxWithNoEntryShowsAnUnknownBoxAndOpensIntoNothing) {
  Returning(3, 0);
  PutGift(1, 99, "Unlock");
  LoadHome();
  Frames(1);
  EXPECT_EQ(slot(1).unlockGifboxHolder->sprite, "gift_unknown");
  EXPECT_EQ(slot(1).tmLifeRange->text(), "?");
  Press("btnUnlock1");
  // The clock is not moved on: a box without an entry has no unlock time to wait for, so it is
  // open within two frames.
  Frames(2);
  ASSERT_EQ(Status(1), "Open");
  Press("btnOpen1");
  Frames(1);
  EXPECT_EQ(Int(keys::LifeNumber), 3);
  EXPECT_EQ(Gift(1), 0);
  EXPECT_FALSE(Shown("slotOpenBoard"));
  // Four frames and two presses dealt with box 99, yet the message is logged once, not on every
  // frame.
  EXPECT_EQ(LogCount("gift slot 1: gift box 99"), 1);
}

TEST_F(GiftSlotTest, AnUnlockTapOnAFreeSlotChangesNothing) {
  Returning(3, 0);
  LoadHome();
  Frames(1);
  PutGift(1, 0, "Done");
  Frames(1);
  // Called directly because Press needs an active button. Slot 1 holds no box and there is no slot
  // 9, so neither call may start a timer or touch the record.
  slots().TapToUnlock(1);
  slots().TapToUnlock(9);
  EXPECT_EQ(Int(keys::SlotNumberInProgress), 0);
  EXPECT_EQ(Status(1), "Done");
}

}  // namespace
