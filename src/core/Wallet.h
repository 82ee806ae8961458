#pragma once
// The player's coins ("TotalCoin") and lives ("LifeNumber"). Every change to either key goes
// through here, apart from the first-run set-up's five lives: the shop, the gift slots, the
// rewarded advert, the level's save and its hits and continues.
//
// The record holds 32-bit integers, and a record edited by hand can hold anything in that
// range. So every change is computed in 64 bits and the stored result is held between 0 and the
// largest 32-bit value: adding to a full wallet stays full instead of wrapping to a debt, and a
// negative stored balance counts as nothing, both for buying and for adding to it.
#include <cstdint>
#include <limits>

class Wallet {
 public:
  static constexpr int kMost = std::numeric_limits<int32_t>::max();

  // What the player owns, as the game counts it: a stored value below zero counts as none.
  static int Coins();
  static int Lives();

  // Adds the amount (a negative one takes it away) and stores the result. Returns what is held.
  static int AddCoins(int coins);
  static int AddLives(int lives);
  // Takes `price` coins when the player owns that many and says so; with too few coins nothing
  // is stored and the answer is false.
  static bool Pay(int price);
  // One life lost (a hit, or a continue); never below none. Returns the lives left.
  static int LoseLife();

  // A 64-bit amount held in what the record can store as an amount: 0 to kMost.
  static constexpr int Held(int64_t amount) {
    return amount < 0 ? 0 : amount > kMost ? kMost : static_cast<int>(amount);
  }
};
