/*
 * Carries a rewarded advert from loading to payout. Start asks for the first load and wires the
 * tap to ShowAd; the advertising service answers later through the listener callbacks. A Completed
 * result for this button's own ad unit leads to GoldReward, which credits the wallet, shows a
 * message and refreshes the counters through the Cart on the same object.
 */
#include "meta/RewardedAdsButton.h"

#include "core/AnimatorParameters.h"
#include "core/ConfigCommon.h"
#include "core/Tags.h"
#include "core/Wallet.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "localisation/GameLanguage.h"
#include "meta/Cart.h"
#include "meta/MetaFeedback.h"
#include "platform/Device.h"
#include "platform/Log.h"

// Set in Awake because Start's LoadAd already needs the id.
void RewardedAdsButton::Awake() { _adUnitId = _androidAdUnitId; }

void RewardedAdsButton::Start() {
  LoadAd();
  _showAdButton->AddListener([this] { ShowAd(); });
  // The button may be destroyed before this component, so OnDestroy asks this handle whether the
  // raw pointer still leads anywhere.
  showAdButtonHandle_ = _showAdButton->gameObject()->handle();
  getCart = GetComponent<Cart>();
  pfImgCoin = gameObject()->scene()->FindWithTag(tags::UICoin);
  tmAdCoin->SetText(std::to_string(ConfigCommon::ConfigInstance->adCoin));
  DisableNoInternet();
}

void RewardedAdsButton::OnDestroy() {
  // Each listener base has its own address inside this object, so each is forgotten under the
  // pointer type it was registered with.
  platform::AdvertisingService::Instance().Forget(static_cast<platform::AdsLoadListener*>(this));
  platform::AdvertisingService::Instance().Forget(static_cast<platform::AdsShowListener*>(this));
  if (showAdButtonHandle_ && showAdButtonHandle_->object) _showAdButton->RemoveAllListeners();
}

void RewardedAdsButton::LoadAd() {
  platform::Log::Line("Loading Ad: " + _adUnitId);
  platform::AdvertisingService::Instance().Load(_adUnitId, this);
}

void RewardedAdsButton::ShowAd() { platform::AdvertisingService::Instance().Show(_adUnitId, this); }

void RewardedAdsButton::OnAdLoaded(const std::string& adUnitId) { platform::Log::Line("Ad Loaded: " + adUnitId); }

void RewardedAdsButton::OnAdFailedToLoad(const std::string& adUnitId, platform::AdsLoadError error,
                                         const std::string& message) {
  platform::Log::Line("Error loading Ad Unit " + adUnitId + ": " + platform::Name(error) + " - " + message);
}

void RewardedAdsButton::OnShowFailure(const std::string& adUnitId, platform::AdsShowError error,
                                      const std::string& message) {
  platform::Log::Line("Error showing Ad Unit " + adUnitId + ": " + platform::Name(error) + " - " + message);
  engine::Trace::Event("ad failed");
}

void RewardedAdsButton::OnShowStart(const std::string&) { engine::Trace::Event("ad shown"); }

void RewardedAdsButton::OnShowClick(const std::string&) {}

void RewardedAdsButton::OnShowComplete(const std::string& adUnitId, platform::AdsShowCompletionState state) {
  // Results for another ad unit neither pay out nor start a load.
  if (adUnitId != _adUnitId) return;
  if (state == platform::AdsShowCompletionState::Completed) {
    platform::Log::Line("Rewarded advert completed");
    engine::Trace::Event("ad completed");
    GoldReward();
  } else {
    // Whatever is neither Completed nor Skipped, such as Unknown, is traced as failed and pays
    // nothing.
    engine::Trace::Event(state == platform::AdsShowCompletionState::Skipped ? "ad skipped" : "ad failed");
  }
  // A shown advert is used up however it ended: the next one is loaded now, so the button
  // works again without leaving the home screen.
  LoadAd();
}

void RewardedAdsButton::GoldReward() {
  const int adCoin = ConfigCommon::ConfigInstance->adCoin;
  // The wallet is credited before any feedback, so the refresh at the end runs with the new
  // balance in place. With adCoin at 20 the message is "+20 " followed by the localised "Gold
  // Coin".
  totalCoin = Wallet::AddCoins(adCoin);
  tmAdMessage->SetText("+" + std::to_string(adCoin) + " " + std::string(GameLanguage::LocalizedText(txtGoldCoin)));
  tmAdMessage->gameObject()->SetActive(true);
  EndMessage(tmAdMessage, 4);
  meta::Pulse(pfImgCoin, animation::CoinCollected);
  meta::PlayClip(soundCoin);
  getCart->RefreshLifeNumberCoin();
}

void RewardedAdsButton::EndMessage(engine::TextLabel* tmMessage, float sec) {
  StartSequence(sec, [tmMessage] { tmMessage->gameObject()->SetActive(false); });
}

void RewardedAdsButton::DisableNoInternet() {
  // The notice needs both conditions: an offline player whose service plays without a network sees
  // none. It gets no EndMessage, so it stays until a reward message takes over the same label.
  if (platform::Device::InternetReachable() || !platform::AdvertisingService::Instance().NeedsNetwork()) return;
  tmAdMessage->SetText(std::string(GameLanguage::LocalizedText("AD not available, try later")));
  tmAdMessage->gameObject()->SetActive(true);
}
