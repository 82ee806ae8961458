// The life shop: prices against the wallet, the packs, the result messages and their timing,
// and the pack panels without reachability.
#include "HomeScenario.h"

#include <climits>

#include "core/Economy.h"

namespace {

// Tests open the shop with a chosen number of lives and coins, tap objects by name, and then check
// the stored balances, the labels and the entries that Count finds.
class CartTest : public HomeScenario {
 protected:
  bool MessageShown(engine::TextLabel* label) { return label->gameObject()->activeSelf(); }
  void OpenShop(int lives, int coins) {
    // The balance is set before the home scene loads, and every call loads the scene again, so a
    // loop can give each offer a fresh start.
    Returning(lives, coins);
    LoadHome();
    Frames(1);
    Press("shopButton");
    Frames(1);
  }
};

TEST_F(CartTest, EveryLifeOfferShowsItsPriceSellsAtExactlyThatAndRefusesOneCoinLess) {
  using Label = engine::TextLabel* Cart::*;
  const Label prices[] = {&Cart::tmLifePrice1, &Cart::tmLifePrice2, &Cart::tmLifePrice3};
  const Label messages[] = {&Cart::tmMessageNoCoin1, &Cart::tmMessageNoCoin2, &Cart::tmMessageNoCoin3};
  for (size_t i = 0; i < economy::kLifeOffers.size(); ++i) {
    const auto [lives, price] = economy::kLifeOffers[i];
    const std::string button = "livesPack" + std::to_string(i + 1) + "Button";
    // The wallet holds exactly the price, so one purchase must leave 0; a rule that asked for more
    // than the price would fail here.
    OpenShop(2, price);
    EXPECT_EQ((cart().*prices[i])->text(), std::to_string(price)) << button;
    Press(button);
    EXPECT_EQ(Int(keys::TotalCoin), 0) << button;
    EXPECT_EQ(Int(keys::LifeNumber), 2 + lives) << button;
    EXPECT_EQ((cart().*messages[i])->text(), "+" + std::to_string(lives) + " Lives");
    EXPECT_TRUE(MessageShown(cart().*messages[i]));
    EXPECT_EQ(cart().tmCoin->text(), "0");
    EXPECT_EQ(Count("buy " + std::to_string(lives) + " ok"), 1);

    store().SetInt(keys::TotalCoin, price - 1);
    Press(button);
    EXPECT_EQ((cart().*messages[i])->text(), "Not Enough Coin") << button;
    EXPECT_EQ(Int(keys::TotalCoin), price - 1);
    EXPECT_EQ(Int(keys::LifeNumber), 2 + lives);
    EXPECT_EQ(Count("buy " + std::to_string(lives) + " refused"), 1);
  }
}

TEST_F(CartTest, AWalletAtItsEdgesNeitherWrapsNorBuysOnDebt) {
  // The wallet has room for 47 more coins. Adding 4000 would pass INT_MAX by 3953, so the sum must
  // stop at 2147483647.
  OpenShop(3, 2147483600);
  Press("coinPack3");
  // Pins the pack size this test relies on: a pack of 47 coins or fewer would not pass the limit.
  ASSERT_EQ(economy::kCoinPacks[2], 4000);
  EXPECT_EQ(Int(keys::TotalCoin), INT_MAX) << "a full wallet stays full";
  EXPECT_EQ(cart().tmCoin->text(), "2147483647");

  // Taking a price from INT_MIN would overflow, so the purchase must be refused before any
  // subtraction.
  store().SetInt(keys::TotalCoin, INT_MIN);
  Press("livesPack3Button");
  EXPECT_EQ(cart().tmMessageNoCoin3->text(), "Not Enough Coin");
  EXPECT_EQ(Int(keys::TotalCoin), INT_MIN) << "refused: nothing stored";
  EXPECT_EQ(Int(keys::LifeNumber), 3);
  EXPECT_EQ(cart().tmCoin->text(), "0") << "a debt shows as no coins";

  // Lives start one below the limit, while the coins still hold the debt from above. The debt
  // counts as 0, which leaves exactly the pack's coins.
  store().SetInt(keys::LifeNumber, INT_MAX - 1);
  Press("giftPack3");
  EXPECT_EQ(Int(keys::LifeNumber), INT_MAX);
  EXPECT_EQ(Int(keys::TotalCoin), economy::kGiftPacks[2].coins) << "added to no coins, not to the debt";
}

TEST_F(CartTest, AnOfferNumberOutsideTheTableOnlyRefreshes) {
  OpenShop(2, 5000);
  // The shop was opened with 5000 coins. Changing the store alone lets the final "4000" on the
  // label prove that it was refreshed although nothing was credited.
  store().SetInt(keys::TotalCoin, 4000);
  cart().BuyLife(2);
  // Gift and coin packs are numbered from 1 to 3, so 4 lies just past the table and 0 just before
  // it.
  cart().AddGifPack(4);
  cart().AddCoinPack(0);
  EXPECT_EQ(Int(keys::TotalCoin), 4000);
  EXPECT_EQ(Int(keys::LifeNumber), 2);
  EXPECT_EQ(cart().tmCoin->text(), "4000");
}

TEST_F(CartTest, EveryPackShowsAndCreditsItsAmountsWithItsMessage) {
  using Label = engine::TextLabel* Cart::*;
  const Label giftLives[] = {&Cart::tmSuperGiftLife, &Cart::tmFortuneGiftLife, &Cart::tmEpicGiftLife};
  const Label giftCoins[] = {&Cart::tmSuperGiftCoin, &Cart::tmFortuneGiftCoin, &Cart::tmEpicGiftCoin};
  const Label giftMessages[] = {&Cart::tmGiftMessage1, &Cart::tmGiftMessage2, &Cart::tmGiftMessage3};
  const Label coinAmounts[] = {&Cart::tmCoinPack1, &Cart::tmCoinPack2, &Cart::tmCoinPack3};
  const Label coinMessages[] = {&Cart::tmCoinPackMessage1, &Cart::tmCoinPackMessage2, &Cart::tmCoinPackMessage3};
  OpenShop(1, 10);
  for (size_t i = 0; i < economy::kGiftPacks.size(); ++i) {
    const economy::GiftPack pack = economy::kGiftPacks[i];
    const std::string name = "giftPack" + std::to_string(i + 1);
    EXPECT_EQ((cart().*giftLives[i])->text(), std::to_string(pack.lives)) << name;
    EXPECT_EQ((cart().*giftCoins[i])->text(), std::to_string(pack.coins)) << name;
    // Read before each tap because the balances add up from pack to pack; only the difference
    // belongs to this one.
    const int lives = Int(keys::LifeNumber), coins = Int(keys::TotalCoin);
    Press(name);
    EXPECT_EQ(Int(keys::LifeNumber) - lives, pack.lives) << name;
    EXPECT_EQ(Int(keys::TotalCoin) - coins, pack.coins) << name;
    EXPECT_EQ((cart().*giftMessages[i])->text(),
              "+" + std::to_string(pack.lives) + " Lives \n +" + std::to_string(pack.coins) + " Gold Coin");
    EXPECT_EQ(Count("pack gift " + std::to_string(i + 1)), 1);
  }
  for (size_t i = 0; i < economy::kCoinPacks.size(); ++i) {
    const int pack = economy::kCoinPacks[i];
    const std::string name = "coinPack" + std::to_string(i + 1);
    EXPECT_EQ((cart().*coinAmounts[i])->text(), std::to_string(pack)) << name;
    const int lives = Int(keys::LifeNumber), coins = Int(keys::TotalCoin);
    Press(name);
    EXPECT_EQ(Int(keys::TotalCoin) - coins, pack) << name;
    EXPECT_EQ(Int(keys::LifeNumber), lives) << name;
    EXPECT_EQ((cart().*coinMessages[i])->text(), "+" + std::to_string(pack) + " Gold Coin");
    EXPECT_EQ(Count("pack coin " + std::to_string(i + 1)), 1);
  }
  EXPECT_EQ(cart().tmCoin->text(), std::to_string(Int(keys::TotalCoin)));
}

TEST_F(CartTest, AMessageIsHiddenTwoSecondsAfterTheTapThatShowedIt) {
  OpenShop(1, 0);
  Press("livesPack1Button");  // refused
  // Sixty frames make one second. The second tap falls at frame 60, the next check at 119 and the
  // last at 121, on either side of the limit of 120 counted from the first tap. A timer restarted
  // by the second tap would keep the message until frame 180.
  Frames(60);
  Press("livesPack1Button");  // a second tap one second later
  EXPECT_TRUE(MessageShown(cart().tmMessageNoCoin1));
  Frames(59);
  EXPECT_TRUE(MessageShown(cart().tmMessageNoCoin1));
  Frames(2);
  EXPECT_FALSE(MessageShown(cart().tmMessageNoCoin1)) << "hidden 2 s after the first tap";

  Press("coinPack1");
  Frames(119);
  EXPECT_TRUE(MessageShown(cart().tmCoinPackMessage1));
  Frames(2);
  EXPECT_FALSE(MessageShown(cart().tmCoinPackMessage1));
}

TEST_F(CartTest, WithoutReachabilityThePackPanelsStayHiddenUntilTheSceneIsEnteredAgain) {
  // Set before the scene loads, because the panels are decided on entry: five frames after
  // reachability returns they are still hidden, and loading the scene again brings them back.
  platform::Device::OverrideReachability(false);
  OpenShop(1, 0);
  EXPECT_FALSE(Shown("panelGift"));
  EXPECT_FALSE(Shown("panelCoin"));
  EXPECT_TRUE(Shown("livesPack1Button"));
  platform::Device::OverrideReachability(true);
  Frames(5);
  EXPECT_FALSE(Shown("panelGift"));
  LoadHome();
  Frames(1);
  Press("shopButton");
  Frames(1);
  EXPECT_TRUE(Shown("panelGift"));
  EXPECT_TRUE(Shown("panelCoin"));
}

TEST_F(CartTest, ADesktopWithoutAStoreOffersNoPacksAndAPurchaseMustCompleteToCredit) {
  platform::PurchaseService::Use(nullptr);  // the desktop's and the browser's own: it sells nothing
  OpenShop(1, 10);
  EXPECT_FALSE(Shown("panelGift"));
  EXPECT_FALSE(Shown("panelCoin"));
  EXPECT_TRUE(Shown("livesPack1Button")) << "lives are bought with coins, no store needed";

  // A store that sells only the small coin pack, and answers a purchase as the test says.
  struct OneProductStore : platform::PurchaseService {
    enum class Answer { Cancel, Fail, Complete } answer = Answer::Cancel;
    bool Offers(std::string_view product) const override { return product == "coin_pack_small"; }
    // The listener is answered inside this call, before Buy returns, so the test can check the
    // result straight after the tap.
    void Buy(const std::string& product, platform::PurchaseListener* listener) override {
      if (answer == Answer::Cancel) listener->OnPurchaseCancelled(product);
      if (answer == Answer::Fail) listener->OnPurchaseFailed(product, "card declined");
      if (answer == Answer::Complete) listener->OnPurchaseCompleted(product);
    }
  };
  auto owned = std::make_unique<OneProductStore>();
  // Use takes ownership, so this reference is kept to change the answer later; it is good as long
  // as the service holds this store.
  OneProductStore& store = *owned;
  platform::PurchaseService::Use(std::move(owned));
  LoadHome();
  Frames(1);
  Press("shopButton");
  Frames(1);
  EXPECT_FALSE(Shown("panelGift")) << "a panel with nothing on sale is hidden";
  EXPECT_TRUE(Shown("coinPack1"));
  EXPECT_FALSE(Shown("coinPack2"));
  // The store's first answer is Cancel, so the three taps run through cancelled, failed and
  // completed in turn. The balance stays at 10 for the first two and grows by the small pack at
  // the third.
  Press("coinPack1");
  store.answer = OneProductStore::Answer::Fail;
  Press("coinPack1");
  EXPECT_EQ(Int(keys::TotalCoin), 10) << "nothing is credited for a cancelled or failed purchase";
  EXPECT_EQ(Count("purchase coin_pack_small cancelled"), 1);
  EXPECT_EQ(Count("purchase coin_pack_small failed"), 1);
  store.answer = OneProductStore::Answer::Complete;
  Press("coinPack1");
  EXPECT_EQ(Int(keys::TotalCoin), 10 + economy::kCoinPacks[0]);
  EXPECT_EQ(Count("pack coin 1"), 1);
}

}  // namespace
