#pragma once
// The shop's rewarded-advert button: loads an advert of its ad unit, shows it on a tap, pays
// ConfigCommon::adCoin coins when the advert was watched to the end, then loads the next one.
// Without internet reachability it says that no advert is available.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/AdvertisingService.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
struct ObjectHandle;
}  // namespace engine
class Cart;

class RewardedAdsButton : public engine::ComponentBase<RewardedAdsButton>,
                          public platform::AdsLoadListener,
                          public platform::AdsShowListener {
 public:
  explicit RewardedAdsButton(engine::Button* showAdButton, std::string androidAdUnitId = "Rewarded_Android")
      : _showAdButton(showAdButton), _androidAdUnitId(std::move(androidAdUnitId)) {}
  RewardedAdsButton(const RewardedAdsButton&) = default;

  engine::TextLabel* tmAdMessage = nullptr;
  engine::TextLabel* tmAdCoin = nullptr;
  std::string soundCoin = "coin";  // may be empty

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadAd();
  void ShowAd();

  void OnAdLoaded(const std::string& adUnitId) override;
  void OnAdFailedToLoad(const std::string& adUnitId, platform::AdsLoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& adUnitId, platform::AdsShowError error, const std::string& message) override;
  void OnShowStart(const std::string& adUnitId) override;
  void OnShowClick(const std::string& adUnitId) override;
  void OnShowComplete(const std::string& adUnitId, platform::AdsShowCompletionState state) override;

 private:
  void GoldReward();
  void EndMessage(engine::TextLabel* tmMessage, float sec);
  void DisableNoInternet();

  std::string txtGoldCoin = "Gold Coin";
  int totalCoin = 0;
  engine::GameObject* pfImgCoin = nullptr;
  Cart* getCart = nullptr;
  engine::Button* _showAdButton = nullptr;
  std::shared_ptr<engine::ObjectHandle> showAdButtonHandle_;  // to tell whether it still exists
  std::string _androidAdUnitId;
  std::string _adUnitId;
};
