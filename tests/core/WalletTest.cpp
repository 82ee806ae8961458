// The wallet at the edges of what the record can hold: nothing wraps, nothing goes below none,
// and a refused purchase stores nothing.
#include "core/Wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string_view>

#include "core/PlayerRecord.h"
#include "platform/PreferenceStore.h"

namespace {

// The tests write raw values straight into the store, including ones the wallet itself would not
// produce, to see how it copes with a damaged or extreme record.
class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override { store.DeleteAll(); }
  platform::PreferenceStore& store = platform::PreferenceStore::Instance();
};

TEST_F(WalletTest, ChangesHoldBetweenNoneAndTheLargestStoredValue) {
  // Each row gives the key, the value stored beforehand, the wallet call to make and the amount
  // expected afterwards.
  struct Case {
    std::string_view key;
    int stored;
    std::function<int()> change;
    int held;
  };
  // Near the top, 2147483600 + 4000 would pass INT_MAX (2147483647) and is held there. At the
  // bottom a negative balance is raised to 0 before the change: INT_MIN plus 4000 gives 4000, and
  // -7 lives plus 3 gives 3.
  const Case cases[] = {
      {keys::TotalCoin, 10, [] { return Wallet::AddCoins(5); }, 15},
      {keys::TotalCoin, 2147483600, [] { return Wallet::AddCoins(4000); }, INT_MAX},
      {keys::TotalCoin, INT_MAX, [] { return Wallet::AddCoins(INT_MAX); }, INT_MAX},
      {keys::TotalCoin, INT_MIN, [] { return Wallet::AddCoins(4000); }, 4000},  // a debt counts as none
      {keys::TotalCoin, 100, [] { return Wallet::AddCoins(-150); }, 0},
      {keys::TotalCoin, 5, [] { return Wallet::AddCoins(INT_MIN); }, 0},
      {keys::LifeNumber, INT_MAX - 1, [] { return Wallet::AddLives(10); }, INT_MAX},
      {keys::LifeNumber, -7, [] { return Wallet::AddLives(3); }, 3},
      {keys::LifeNumber, 2, [] { return Wallet::LoseLife(); }, 1},
      {keys::LifeNumber, 0, [] { return Wallet::LoseLife(); }, 0},
      {keys::LifeNumber, INT_MIN, [] { return Wallet::LoseLife(); }, 0},
      {keys::LifeNumber, INT_MAX, [] { return Wallet::LoseLife(); }, INT_MAX - 1},
  };
  for (const Case& c : cases) {
    store.SetInt(c.key, c.stored);
    // The call has to run before the store is read below. Returned and stored amounts are checked
    // separately, so a clamp applied to just one of them is noticed.
    EXPECT_EQ(c.change(), c.held) << c.key << " from " << c.stored;
    EXPECT_EQ(store.GetInt(c.key), c.held) << c.key << " from " << c.stored;
  }
}

TEST_F(WalletTest, APurchaseTakesThePriceOrStoresNothing) {
  struct Case {
    int coins, price;
    bool paid;
    int after;
  };
  // The price may equal the balance: 2000 for 2000 leaves 0, while 1999 is refused. Unlike the add
  // calls, a refusal does not lift a debt to 0.
  const Case cases[] = {
      {2000, 2000, true, 0},        {1999, 2000, false, 1999},    {INT_MAX, 1, true, INT_MAX - 1},
      {INT_MIN, 2000, false, INT_MIN},  // a debt buys nothing and is left as it was
  };
  for (const Case& c : cases) {
    store.SetInt(keys::TotalCoin, c.coins);
    // Lives are given a known value to show that neither a paid nor a refused purchase touches
    // them.
    store.SetInt(keys::LifeNumber, 3);
    EXPECT_EQ(Wallet::Pay(c.price), c.paid) << c.coins << " for " << c.price;
    EXPECT_EQ(store.GetInt(keys::TotalCoin), c.after) << c.coins << " for " << c.price;
    EXPECT_EQ(store.GetInt(keys::LifeNumber), 3);
  }
}

TEST_F(WalletTest, ANegativeStoredAmountReadsAsNone) {
  store.SetInt(keys::TotalCoin, INT_MIN);
  store.SetInt(keys::LifeNumber, -3);
  EXPECT_EQ(Wallet::Coins(), 0);
  EXPECT_EQ(Wallet::Lives(), 0);
  // The clamp belongs to the reading alone; the raw value stays until a change is stored.
  EXPECT_EQ(store.GetInt(keys::TotalCoin), INT_MIN) << "reading changes nothing";
  store.SetInt(keys::TotalCoin, INT_MAX);
  EXPECT_EQ(Wallet::Coins(), INT_MAX);
}

}  // namespace
