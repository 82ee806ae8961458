// The rewarded advert through the embedded house-advert service: the load, show and reward
// cycle, what a skipped or foreign report does (the next advert is loaded after every outcome), the running advert itself, and clean-up.
#include "HomeScenario.h"

#include <climits>

#include "core/ConfigCommon.h"
#include "engine/input/Input.h"
#include "meta/RewardedAdsButton.h"
#include "platform/HouseAdvertService.h"

namespace {

class RewardedAdsTest : public HomeScenario {
 protected:
  RewardedAdsButton& ads() { return *Find("Shop")->GetComponent<RewardedAdsButton>(); }
  int adCoin() { return ConfigCommon::ConfigInstance->adCoin; }
  void OpenShop(int coins) {
    Returning(1, coins);
    LoadHome();
    Frames(3);  // the service answers the start-up loads
    Press("shopButton");
    Frames(1);
  }
  int Loads() const { return LogCount("Loading Ad: Rewarded_Android"); }
};

TEST_F(RewardedAdsTest, AWatchedAdvertPaysOnceShowsItsMessageForFourSecondsAndLoadsTheNext) {
  OpenShop(10);
  EXPECT_EQ(ads().tmAdCoin->text(), std::to_string(adCoin()));
  EXPECT_EQ(Loads(), 2) << "one load at start, one when the service is ready";
  Press("_showAdButton");
  Frames(1);
  EXPECT_EQ(Count("ad shown"), 0) << "answered on the next frame";
  Frames(1);
  EXPECT_EQ(Count("ad shown"), 1);
  EXPECT_TRUE(Shown("HouseAdvert"));
  EXPECT_FALSE(Shown("adSkipButton"));
  Frames(60 * 3);
  EXPECT_TRUE(Shown("adSkipButton")) << "skippable after two seconds";
  EXPECT_EQ(Int(keys::TotalCoin), 10);
  Frames(60 * 2 + 2);
  EXPECT_FALSE(Shown("HouseAdvert"));
  EXPECT_EQ(Count("ad completed"), 1);
  EXPECT_EQ(Int(keys::TotalCoin), 10 + adCoin());
  EXPECT_EQ(ads().tmAdMessage->text(), "+" + std::to_string(adCoin()) + " Gold Coin");
  EXPECT_EQ(cart().tmCoin->text(), std::to_string(10 + adCoin()));
  EXPECT_EQ(Loads(), 3);
  Frames(60 * 4 - 2);
  EXPECT_TRUE(Shown("AdMessage"));
  Frames(2);
  EXPECT_FALSE(Shown("AdMessage"));
}

TEST_F(RewardedAdsTest, ASkippedAdvertPaysNothingAndTheNextOneCanBeWatchedAtOnce) {
  OpenShop(10);
  Press("_showAdButton");
  Frames(60 * 2 + 5);
  Press("adSkipButton");
  Frames(2);
  EXPECT_FALSE(Shown("HouseAdvert"));
  EXPECT_EQ(Count("ad skipped"), 1);
  EXPECT_EQ(Int(keys::TotalCoin), 10);
  EXPECT_EQ(Loads(), 3) << "the next advert is loaded after a skip too";
  Frames(2);
  Press("_showAdButton");  // without leaving the home screen
  Frames(2);
  EXPECT_EQ(Count("ad shown"), 2);
  EXPECT_EQ(LogCount("Error showing Ad Unit Rewarded_Android: NOT_READY"), 0);
  Frames(60 * 5 + 2);
  EXPECT_EQ(Count("ad completed"), 1);
  EXPECT_EQ(Int(keys::TotalCoin), 10 + adCoin());
}

// Back over the advert (the browser's back, which the page would otherwise leave by) is the
// advert's once nothing under it takes it: nothing before it may be skipped, a skip after.
TEST_F(RewardedAdsTest, BackOverTheAdvertIsTakenAndSkipsItOnceItMayBeSkipped) {
  OpenShop(10);
  Press("_showAdButton");
  Frames(2);
  ASSERT_TRUE(Shown("HouseAdvert"));
  engine::Input::InjectBack();
  Frames(1);  // the shop under it closes first, as back closes an overlay
  engine::Input::InjectBack();
  Frames(1);
  EXPECT_TRUE(engine::Input::BackUsed());
  EXPECT_TRUE(Shown("HouseAdvert"));
  Frames(60 * 2 + 5);
  engine::Input::InjectBack();
  Frames(1);
  EXPECT_TRUE(engine::Input::BackUsed());
  Frames(2);  // the report comes a frame after the frame that asked
  EXPECT_FALSE(Shown("HouseAdvert"));
  EXPECT_EQ(Count("ad skipped"), 1);
  EXPECT_EQ(Int(keys::TotalCoin), 10);
}

TEST_F(RewardedAdsTest, ARewardIntoAFullWalletHoldsAtTheLargestAmountAndReplacesADebt) {
  for (int stored : {INT_MAX - 10, INT_MIN}) {
    OpenShop(stored);
    ads().OnShowComplete("Rewarded_Android", platform::AdsShowCompletionState::Completed);
    const int after = stored < 0 ? adCoin() : INT_MAX;  // a debt counts as no coins
    EXPECT_EQ(Int(keys::TotalCoin), after) << stored;
    EXPECT_EQ(cart().tmCoin->text(), std::to_string(after));
  }
}

TEST_F(RewardedAdsTest, ACompletionForAnotherAdUnitChangesNothing) {
  OpenShop(10);
  ads().OnShowComplete("Interstitial_Android", platform::AdsShowCompletionState::Completed);
  Frames(2);
  EXPECT_EQ(Int(keys::TotalCoin), 10);
  EXPECT_EQ(Loads(), 2);
  // An advert of ours that ended in an unknown way pays nothing; the next is loaded.
  ads().OnShowComplete("Rewarded_Android", platform::AdsShowCompletionState::Unknown);
  Frames(2);
  EXPECT_EQ(Int(keys::TotalCoin), 10);
  EXPECT_EQ(Count("ad failed"), 1);
  EXPECT_EQ(Loads(), 3);
}

TEST_F(RewardedAdsTest, OfflineTheHouseAdvertStillPlaysAndPays) {
  platform::Device::OverrideReachability(false);
  OpenShop(10);
  EXPECT_FALSE(Shown("AdMessage")) << "the game's own advert needs no connection";
  Press("_showAdButton");
  Frames(2);
  EXPECT_EQ(Count("ad shown"), 1);
  Frames(60 * 5 + 2);
  EXPECT_EQ(Count("ad completed"), 1);
  EXPECT_EQ(Int(keys::TotalCoin), 10 + adCoin());
}

TEST_F(RewardedAdsTest, OfflineTheButtonSaysSoWhenTheAdvertsNeedANetwork) {
  // The house advert, as a network's adverts would be: unreachable offline.
  struct NetworkAdverts : platform::AdvertisingService {
    platform::HouseAdvertService house;
    void Initialize(const std::string& id, bool test, platform::AdsInitializationListener* l) override {
      house.Initialize(id, test, l);
    }
    void Load(const std::string& unit, platform::AdsLoadListener* l) override { house.Load(unit, l); }
    void Show(const std::string& unit, platform::AdsShowListener* l) override { house.Show(unit, l); }
    void Forget(const void* l) override { house.Forget(l); }
    void Tick(double seconds) override { house.Tick(seconds); }
  };
  platform::AdvertisingService::Use(std::make_unique<NetworkAdverts>());
  platform::Device::OverrideReachability(false);
  OpenShop(10);
  EXPECT_TRUE(Shown("AdMessage"));
  EXPECT_EQ(ads().tmAdMessage->text(), "AD not available, try later");
}

TEST_F(RewardedAdsTest, LeavingTheSceneRemovesTheListenersAndEndsTheAdvert) {
  OpenShop(10);
  engine::Button* button = Find("_showAdButton")->GetComponent<engine::Button>();
  EXPECT_EQ(button->listenerCount(), 1u);
  Press("_showAdButton");
  Frames(2);
  ASSERT_TRUE(Shown("HouseAdvert"));
  // The destroyed components hear nothing more; the button they wired is left bare.
  ads().OnDestroy();
  EXPECT_EQ(button->listenerCount(), 0u);
  Frames(60 * 6);
  EXPECT_FALSE(Shown("HouseAdvert"));
  EXPECT_EQ(Int(keys::TotalCoin), 10);
  LoadHome();  // and a real scene change with an advert running is safe too
  Frames(2);
  Press("shopButton");
  Frames(1);
  Press("_showAdButton");
  Frames(2);
  LoadHome();
  Frames(2);
  EXPECT_FALSE(Shown("HouseAdvert"));
}

TEST(HouseAdvertServiceTest, AnswersComeOnLaterFramesAndTestModeCompletesAtOnce) {
  struct Listener : platform::AdsInitializationListener, platform::AdsLoadListener, platform::AdsShowListener {
    std::vector<std::string> heard;
    void OnInitializationComplete() override { heard.push_back("init"); }
    void OnInitializationFailed(platform::AdsInitializationError, const std::string&) override { heard.push_back("init failed"); }
    void OnAdLoaded(const std::string&) override { heard.push_back("loaded"); }
    void OnAdFailedToLoad(const std::string&, platform::AdsLoadError e, const std::string&) override {
      heard.push_back(std::string("load failed ") + platform::Name(e));
    }
    void OnShowFailure(const std::string&, platform::AdsShowError e, const std::string&) override {
      heard.push_back(std::string("show failed ") + platform::Name(e));
    }
    void OnShowStart(const std::string&) override { heard.push_back("start"); }
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string&, platform::AdsShowCompletionState s) override {
      heard.push_back(std::string("complete ") + platform::Name(s));
    }
  } l;
  platform::Device::OverrideReachability(true);
  platform::HouseAdvertService service;
  // One frame of the loop: its Tick answers what the frame before asked for.
  const auto frame = [&service] { service.Tick(1.0 / 60); };
  service.Load("unit", &l);
  service.Initialize("game", true, &l);
  service.Load("unit", &l);
  frame();
  EXPECT_TRUE(l.heard.empty()) << "nothing is answered in the frame it was asked in";
  frame();
  EXPECT_EQ(l.heard, (std::vector<std::string>{"load failed NOT_INITIALIZED", "init", "loaded"}));
  l.heard.clear();
  service.Show("unit", &l);
  frame();
  frame();
  EXPECT_EQ(l.heard, (std::vector<std::string>{"start", "complete COMPLETED"}));
  l.heard.clear();
  service.Show("unit", &l);  // a loaded advert is good for one show
  frame();
  frame();
  EXPECT_EQ(l.heard, (std::vector<std::string>{"show failed NOT_READY"}));
  l.heard.clear();
  service.Load("unit", &l);
  frame();
  service.Forget(static_cast<platform::AdsLoadListener*>(&l));  // a listener going away hears nothing
  frame();
  EXPECT_TRUE(l.heard.empty());
  platform::Device::OverrideReachability(std::nullopt);
}

}  // namespace
