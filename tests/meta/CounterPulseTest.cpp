// A reward on the home screen pulses the counter icon it changes: the icons are found by their
// tags, and their animators receive the trigger and the bool the icons' animations answer to.
#include "HomeScenario.h"

#include "engine/render/Animator.h"

namespace {

class CounterPulseTest : public HomeScenario {
 protected:
  engine::Animator& Icon(std::string_view tag) {
    engine::GameObject* icon = scene().FindWithTag(tag);
    EXPECT_NE(icon, nullptr) << "no icon tagged " << tag;
    return *icon->GetComponent<engine::Animator>();
  }
};

TEST_F(CounterPulseTest, EachShopRewardPulsesTheCountersItChanges) {
  struct Case {
    const char* button;
    bool lives, coins;
  };
  for (const Case& c : {Case{"livesPack1Button", true, false}, Case{"coinPack1", false, true},
                        Case{"giftPack2", true, true}}) {
    SCOPED_TRACE(c.button);
    Returning(1, 100000);
    LoadHome();
    Frames(1);
    Press("shopButton");
    Frames(1);
    engine::Animator& life = Icon("UILife");
    engine::Animator& coin = Icon("UICoin");
    ASSERT_FALSE(life.GetTrigger("LifeChanged"));
    ASSERT_FALSE(coin.GetTrigger("CoinCollected"));

    Press(c.button);
    EXPECT_EQ(life.GetTrigger("LifeChanged"), c.lives);
    EXPECT_EQ(life.GetBool("NoEffect"), c.lives);
    EXPECT_EQ(coin.GetTrigger("CoinCollected"), c.coins);
    EXPECT_EQ(coin.GetBool("NoEffect"), c.coins);
    // Neither icon is sent the other's trigger.
    EXPECT_FALSE(life.GetTrigger("CoinCollected"));
    EXPECT_FALSE(coin.GetTrigger("LifeChanged"));
  }
}

}  // namespace
