/*
 * Hands the game id and test flag to the advertising service in Awake, then waits for its
 * callback: success triggers a load on the neighbouring advert button, failure is only logged.
 */
#include "meta/RewardedAdsInitialise.h"

#include "meta/RewardedAdsButton.h"
#include "platform/Log.h"

void RewardedAdsInitialise::Awake() { InitializeAds(); }

void RewardedAdsInitialise::OnDestroy() {
  // The service knows the listener by its interface, which sits apart from the component.
  platform::AdvertisingService::Instance().Forget(static_cast<platform::AdsInitializationListener*>(this));
}

void RewardedAdsInitialise::InitializeAds() {
  _gameId = _androidGameId;
  platform::AdvertisingService::Instance().Initialize(_gameId, _testMode, this);
}

void RewardedAdsInitialise::OnInitializationComplete() {
  platform::Log::Line("initialise awake complete ");
  platform::Log::Line("Advertising initialisation complete.");
  // The button's own Start may have asked for an advert before the service was ready, so it is
  // asked again here.
  if (auto* button = GetComponent<RewardedAdsButton>()) button->LoadAd();
}

void RewardedAdsInitialise::OnInitializationFailed(platform::AdsInitializationError error, const std::string& message) {
  platform::Log::Line(std::string("Advertising initialisation failed: ") + platform::Name(error) + " - " + message);
}
