#pragma once
// Starts the advertising service when its object is created, and asks the advert button on the
// same object to load an advert once the service is ready.
#include <string>

#include "engine/Component.h"
#include "platform/AdvertisingService.h"

class RewardedAdsInitialise : public engine::ComponentBase<RewardedAdsInitialise>,
                              public platform::AdsInitializationListener {
 public:
  // The game's identifier on the service and the test flag are deployment settings.
  RewardedAdsInitialise(std::string androidGameId, bool testMode)
      : _androidGameId(std::move(androidGameId)), _testMode(testMode) {}
  RewardedAdsInitialise(const RewardedAdsInitialise&) = default;

  void Awake() override;
  void OnDestroy() override;

  void InitializeAds();
  void OnInitializationComplete() override;
  void OnInitializationFailed(platform::AdsInitializationError error, const std::string& message) override;

 private:
  std::string _androidGameId;
  bool _testMode = false;
  std::string _gameId;
};
