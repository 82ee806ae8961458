/*
 * Holds the one current store in a function-local static and answers purchases synchronously,
 * inside Buy itself.
 */
#include "platform/PurchaseService.h"

namespace platform {

namespace {
std::unique_ptr<PurchaseService>& Current() {
  static std::unique_ptr<PurchaseService> service = std::make_unique<NoStore>();
  return service;
}
}  // namespace

PurchaseService& PurchaseService::Instance() { return *Current(); }

void PurchaseService::Use(std::unique_ptr<PurchaseService> service) {
  // The previous store is destroyed here, so a reference obtained earlier from Instance() must not
  // be used afterwards.
  Current() = service ? std::move(service) : std::make_unique<NoStore>();
}

void NoStore::Buy(const std::string& productId, PurchaseListener* listener) {
  if (listener) listener->OnPurchaseFailed(productId, "no store on this platform");
}

void TestStore::Buy(const std::string& productId, PurchaseListener* listener) {
  // Runs before Buy returns, so the caller's state must be ready beforehand.
  if (listener) listener->OnPurchaseCompleted(productId);
}

}  // namespace platform
