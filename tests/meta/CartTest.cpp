// The life shop: prices against the wallet, the packs, the result messages and their timing,
// and the pack panels without reachability.
#include "HomeScenario.h"

#include "core/ConfigCommon.h"

namespace {

class CartTest : public HomeScenario {
 protected:
  const ConfigCommon& config() { return *ConfigCommon::ConfigInstance; }
  bool MessageShown(engine::TextLabel* label) { return label->gameObject()->activeSelf(); }
  void OpenShop(int lives, int coins) {
    Returning(lives, coins);
    LoadHome();
    Frames(1);
    Press("shopButton");
    Frames(1);
  }
};

TEST_F(CartTest, ExactlyThePriceBuysAndOneCoinLessIsRefused) {
  OpenShop(2, 1300);
  ASSERT_EQ(config().lifePack3, 1300);
  Press("livesPack2Button");
  EXPECT_EQ(Int(keys::TotalCoin), 0);
  EXPECT_EQ(Int(keys::LifeNumber), 5);
  EXPECT_EQ(cart().tmMessageNoCoin2->text(), "+3 Lives");
  EXPECT_TRUE(MessageShown(cart().tmMessageNoCoin2));
  EXPECT_EQ(cart().tmCoin->text(), "0");
  EXPECT_EQ(Count("buy 3 ok"), 1);

  store().SetInt(keys::TotalCoin, config().lifePack1 - 1);
  Press("livesPack1Button");
  EXPECT_EQ(cart().tmMessageNoCoin1->text(), "Not Enough Coin");
  EXPECT_EQ(Int(keys::TotalCoin), config().lifePack1 - 1);
  EXPECT_EQ(Int(keys::LifeNumber), 5);
  EXPECT_EQ(Count("buy 1 refused"), 1);
}

TEST_F(CartTest, AnOfferNumberOutsideTheTableOnlyRefreshes) {
  OpenShop(2, 5000);
  store().SetInt(keys::TotalCoin, 4000);
  cart().BuyLife(2);
  cart().AddGifPack(4);
  cart().AddCoinPack(0);
  EXPECT_EQ(Int(keys::TotalCoin), 4000);
  EXPECT_EQ(Int(keys::LifeNumber), 2);
  EXPECT_EQ(cart().tmCoin->text(), "4000");
}

TEST_F(CartTest, PacksCreditTheirAmountsWithATwoLineMessage) {
  OpenShop(1, 10);
  Press("giftPack2");
  EXPECT_EQ(Int(keys::LifeNumber), 1 + config().fortuneGiftLife);
  EXPECT_EQ(Int(keys::TotalCoin), 10 + config().fortuneGiftCoin);
  EXPECT_EQ(cart().tmGiftMessage2->text(), "+" + std::to_string(config().fortuneGiftLife) + " Lives \n +" +
                                                std::to_string(config().fortuneGiftCoin) + " Gold Coin");
  EXPECT_EQ(cart().tmFortuneGiftCoin->text(), std::to_string(config().fortuneGiftCoin));
  Press("coinPack3");
  EXPECT_EQ(Int(keys::TotalCoin), 10 + config().fortuneGiftCoin + config().coinPack3);
  EXPECT_EQ(cart().tmCoinPackMessage3->text(), "+" + std::to_string(config().coinPack3) + " Gold Coin");
  EXPECT_EQ(Count("pack gift 2"), 1);
  EXPECT_EQ(Count("pack coin 3"), 1);
}

TEST_F(CartTest, AMessageIsHiddenTwoSecondsAfterTheTapThatShowedIt) {
  OpenShop(1, 0);
  Press("livesPack1Button");  // refused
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

}  // namespace
