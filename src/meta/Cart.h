#pragma once
// The life shop: three life offers that trade coins for 1, 3 or 5 lives, three gift packs and
// three coin packs that credit fixed amounts. Every amount and price comes from ConfigCommon and
// is shown on its offer from there.
// The packs are bought through the platform's store and credited when it reports the purchase
// completed; a pack the store does not sell (none on the desktop and in the browser) is hidden,
// and so are both pack panels without internet reachability.
// Each action writes a short result next to its offer, hidden again after 2 seconds.
#include <string>

#include "engine/Component.h"
#include "platform/PurchaseService.h"

namespace engine {
class Button;
class GameObject;
class TextLabel;
}  // namespace engine

class Cart : public engine::ComponentBase<Cart>, public platform::PurchaseListener {
 public:
  engine::TextLabel* tmLifeNumber = nullptr;
  engine::TextLabel* tmCoin = nullptr;
  engine::Button* livesPack1Button = nullptr;
  engine::Button* livesPack2Button = nullptr;
  engine::Button* livesPack3Button = nullptr;
  engine::TextLabel* tmAdMessage = nullptr;
  engine::TextLabel* tmMessageNoCoin1 = nullptr;
  engine::TextLabel* tmMessageNoCoin2 = nullptr;
  engine::TextLabel* tmMessageNoCoin3 = nullptr;
  // The prices on the 1-, 3- and 5-life offers, written from lifePack1, lifePack3 and lifePack5.
  engine::TextLabel* tmLifePrice1 = nullptr;
  engine::TextLabel* tmLifePrice2 = nullptr;
  engine::TextLabel* tmLifePrice3 = nullptr;
  engine::TextLabel* tmSuperGiftLife = nullptr;
  engine::TextLabel* tmSuperGiftCoin = nullptr;
  engine::TextLabel* tmFortuneGiftLife = nullptr;
  engine::TextLabel* tmFortuneGiftCoin = nullptr;
  engine::TextLabel* tmEpicGiftLife = nullptr;
  engine::TextLabel* tmEpicGiftCoin = nullptr;
  engine::TextLabel* tmGiftMessage1 = nullptr;
  engine::TextLabel* tmGiftMessage2 = nullptr;
  engine::TextLabel* tmGiftMessage3 = nullptr;
  engine::TextLabel* tmCoinPack1 = nullptr;
  engine::TextLabel* tmCoinPack2 = nullptr;
  engine::TextLabel* tmCoinPack3 = nullptr;
  engine::TextLabel* tmCoinPackMessage1 = nullptr;
  engine::TextLabel* tmCoinPackMessage2 = nullptr;
  engine::TextLabel* tmCoinPackMessage3 = nullptr;
  std::string soundLife = "reward";  // clip names; soundCoin may be empty
  std::string soundCoin = "coin";
  engine::GameObject* panelGift = nullptr;
  engine::GameObject* panelCoin = nullptr;

  void Start() override;

  // A pack's button: asks the store for it; the pack is credited once the purchase completes.
  void BuyGiftPack(int packNumber);
  void BuyCoinPack(int packNumber);
  // Credit a pack (1 to 3) that was paid for.
  void AddGifPack(int packNumber);
  void AddCoinPack(int packNumber);
  void OnPurchaseCompleted(const std::string& productId) override;
  void OnPurchaseCancelled(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
  void RefreshLifeNumberCoin();

  void BuyLife(int packNumber);

 private:
  void EndMessage(engine::TextLabel* tmMessage, float sec);
  void DisableNoInternet();
  // Hides each pack button the store does not sell, and a panel left with none.
  void ShowPacksOnSale();
  void ShowMessage(engine::TextLabel* label, const std::string& text);

  std::string txtNoCoin = "Not Enough Coin";
  std::string txtLives = "Lives";
  std::string txtGoldCoin = "Gold Coin";
  engine::GameObject* pfMenuLifeImg = nullptr;
  engine::GameObject* pfMenuCoinImg = nullptr;
  int lifeNumber = 0;
  int totalCoin = 0;
};
