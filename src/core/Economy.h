#pragma once
// The game's economy in one table: what the shop's offers cost and give, what the rewarded
// advert pays, and each gift box's chance in a level's draw, unlock time and contents. The
// scenes copy these numbers into their settings (ConfigCommon, the level's draw table, the gift
// slots' box list) and every label and page shows them from there or from here, so a number is
// changed in this file alone.
//
// It is C++ rather than a data file: the checks at the end of this file run when the game is
// compiled, so a bad number never reaches a player and there is no file that could go missing
// or be damaged at run time (the browser build has none to fetch either).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace economy {

// A life offer of the shop: `price` coins for `lives` lives. The offers are known by their lives
// (1, 3 and 5) and shown in this order.
struct LifeOffer {
  int lives;
  int price;
};
// A gift pack of the shop: lives and coins at once, drawn like the gift box `lookOfBox`.
struct GiftPack {
  int lives;
  int coins;
  int lookOfBox;
};

// A life costs about three levels' coins; more lives at once cost less each.
inline constexpr std::array<LifeOffer, 3> kLifeOffers{{{1, 500}, {3, 1300}, {5, 2000}}};
// The super, fortune and epic packs, drawn like the boxes of those names.
inline constexpr std::array<GiftPack, 3> kGiftPacks{{{3, 200, 3}, {5, 600, 4}, {10, 1500, 5}}};
inline constexpr std::array<int, 3> kCoinPacks{500, 1500, 4000};
inline constexpr int kAdvertCoins = 50;  // per rewarded advert watched to the end
// The packs are bought through the platform's store, under these product names, in the order
// of kGiftPacks and kCoinPacks.
inline constexpr std::array<std::string_view, 3> kGiftPackProducts{"gift_pack_super", "gift_pack_fortune",
                                                                   "gift_pack_epic"};
inline constexpr std::array<std::string_view, 3> kCoinPackProducts{"coin_pack_small", "coin_pack_medium",
                                                                   "coin_pack_large"};

// A gift box, by number: 0 means "no box", box 1 is the commonest and the fallback of every
// draw; the higher the number, the rarer and richer the box. Its ranges are stored the way the
// slots keep them, the upper bound left out: lives 1 to 3 grant 1 or 2 (see GrantRange).
struct GiftBoxKind {
  int number;
  std::string_view picture;  // sprite name (assets/art/NAME.svg)
  std::string_view name;     // English name, looked up in the player's language when shown
  int chance;                // a level's draw r (0 to 99) matches the box when r < chance
  int unlockSeconds;         // how long its slot's timer runs
  int livesFrom, livesTo;
  int coinsFrom, coinsTo;
};

// From the commonest box to the rarest: 55, 25, 12, 6 and 2 in a hundred (the last matching row
// of a draw wins).
inline constexpr std::array<GiftBoxKind, 5> kGiftBoxes{{
    {1, "gift1", "Standard Gift", 100, 5 * 60, 1, 3, 50, 150},
    {2, "gift2", "Classic Gift", 45, 60 * 60, 1, 4, 100, 250},
    {3, "gift3", "Super Gift", 20, 2 * 60 * 60, 2, 5, 200, 500},
    {4, "gift4", "Fortune Gift", 8, 4 * 60 * 60, 3, 7, 400, 800},
    {5, "gift5", "Epic Gift", 2, 8 * 60 * 60, 5, 10, 800, 1500},
}};

// The box with that number, or nullptr.
constexpr const GiftBoxKind* FindGiftBox(int number) {
  for (const GiftBoxKind& box : kGiftBoxes)
    if (box.number == number) return &box;
  return nullptr;
}

// Whether a box has that number. (The checks below use it rather than FindGiftBox: a pointer
// test is no constant expression in the sanitizer build.)
constexpr bool IsGiftBox(int number) {
  for (const GiftBoxKind& box : kGiftBoxes)
    if (box.number == number) return true;
  return false;
}

// What a stored range can grant, both ends included. The upper bound is left out of a draw; a
// range written the wrong way round draws between the same two bounds; equal bounds give
// exactly that number.
struct Grant {
  int least, most;
};
constexpr Grant GrantRange(int from, int to) {
  const int low = std::min(from, to), high = std::max(from, to);
  return {low, low == high ? low : high - 1};
}
// The range as a player reads it: "1-2", or "3" for a range that grants only 3.
std::string RangeText(Grant grant);

// The checks on the table above.
constexpr bool ShopHolds() {
  // The three life offers are the ones ConfigCommon names (lifePack1, lifePack3, lifePack5).
  if (kLifeOffers[0].lives != 1 || kLifeOffers[1].lives != 3 || kLifeOffers[2].lives != 5) return false;
  for (const LifeOffer& o : kLifeOffers)
    if (o.price <= 0) return false;
  for (const GiftPack& p : kGiftPacks)
    if (p.lives < 0 || p.coins < 0 || !IsGiftBox(p.lookOfBox)) return false;
  for (int coins : kCoinPacks)
    if (coins <= 0) return false;
  return kAdvertCoins > 0;
}
static_assert(ShopHolds(), "a shop offer without a price or with a negative amount, or a life offer the shop lacks");

constexpr bool GiftBoxesHold() {
  // Box 1 comes first and matches every draw; the rarer boxes follow, numbered in order, with
  // falling chances.
  if (kGiftBoxes[0].chance != 100) return false;
  for (size_t i = 0; i < kGiftBoxes.size(); ++i) {
    const GiftBoxKind& box = kGiftBoxes[i];
    if (box.number != static_cast<int>(i) + 1) return false;
    if (i > 0 && !(box.chance > 0 && box.chance < kGiftBoxes[i - 1].chance)) return false;
    if (box.unlockSeconds <= 0) return false;
    if (box.livesFrom < 0 || box.livesFrom >= box.livesTo) return false;
    if (box.coinsFrom < 0 || box.coinsFrom >= box.coinsTo) return false;
  }
  return true;
}
static_assert(GiftBoxesHold(), "a gift box out of order, with no chance, no unlock time or an empty range");

}  // namespace economy
