/*
 * Gains and losses share one path, Add, which clamps the balance both as read and as stored, while
 * Pay refuses a shortfall instead of clamping it.
 */
#include "core/Wallet.h"

#include <string_view>

#include "core/PlayerRecord.h"
#include "platform/PreferenceStore.h"

namespace {

int Read(std::string_view key) { return Wallet::Held(Store().GetInt(key)); }

int Add(std::string_view key, int amount) {
  // A stored -5 plus 10 gives 10, not 5, because Read has already raised the -5 to 0.
  const int held = Wallet::Held(int64_t{Read(key)} + int64_t{amount});
  Store().SetInt(key, held);
  return held;
}

}  // namespace

int Wallet::Coins() { return Read(keys::TotalCoin); }
int Wallet::Lives() { return Read(keys::LifeNumber); }

int Wallet::AddCoins(int coins) { return Add(keys::TotalCoin, coins); }
int Wallet::AddLives(int lives) { return Add(keys::LifeNumber, lives); }

bool Wallet::Pay(int price) {
  const int64_t rest = int64_t{Coins()} - int64_t{price};
  if (rest < 0) return false;
  Store().SetInt(keys::TotalCoin, Held(rest));
  return true;
}

int Wallet::LoseLife() { return AddLives(-1); }
