#pragma once
// Purchases of the shop's packs, through the store of the platform the game runs on. A pack
// is credited only when the store reports the purchase completed; cancelled and failed ones
// credit nothing. Answers arrive on the game thread.
//
// The desktop and browser builds have no store that can take a payment, so their store
// (`NoStore`) offers no products and the shop hides its packs. `TestStore`, chosen by the
// command line's --test-store, offers every product and completes each purchase at once, so
// tests and screenshots can show the packs.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnPurchaseCompleted(const std::string& productId) = 0;
  virtual void OnPurchaseCancelled(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // Whether the store sells this product to this player now.
  virtual bool Offers(std::string_view productId) const = 0;
  // Starts a purchase; exactly one of the listener's three answers follows.
  virtual void Buy(const std::string& productId, PurchaseListener* listener) = 0;

  // The store the game uses (`NoStore` unless another was plugged in).
  static PurchaseService& Instance();
  static void Use(std::unique_ptr<PurchaseService> service);  // nullptr: NoStore again
};

class NoStore final : public PurchaseService {
 public:
  bool Offers(std::string_view) const override { return false; }
  void Buy(const std::string& productId, PurchaseListener* listener) override;
};

class TestStore final : public PurchaseService {
 public:
  bool Offers(std::string_view) const override { return true; }
  void Buy(const std::string& productId, PurchaseListener* listener) override;
};

}  // namespace platform
