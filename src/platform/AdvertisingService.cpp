/*
 * Owns the advertising service in use and turns the callback enums into upper-case names for log
 * lines. Instance and Use both go through Current, so a replacement is seen by the next Instance
 * call. Use destroys the previous service at once, so a reference from an earlier Instance call
 * must not be kept across it.
 */
#include "platform/AdvertisingService.h"

#include "platform/HouseAdvertService.h"

namespace platform {

namespace {
// Built on first use; returning the pointer by reference is what lets Use replace it.
std::unique_ptr<AdvertisingService>& Current() {
  static std::unique_ptr<AdvertisingService> service = std::make_unique<HouseAdvertService>();
  return service;
}
}  // namespace

AdvertisingService& AdvertisingService::Instance() { return *Current(); }

void AdvertisingService::Use(std::unique_ptr<AdvertisingService> service) {
  // Current is never left empty, which Instance relies on when it dereferences unchecked.
  Current() = service ? std::move(service) : std::make_unique<HouseAdvertService>();
}

const char* Name(AdsInitializationError error) {
  // Without a default label, compilers can warn when a new enumerator is not handled; the final
  // return also covers out-of-range values.
  switch (error) {
    case AdsInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdsInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsInitializationError::Unknown: break;
  }
  return "UNKNOWN";
}

const char* Name(AdsLoadError error) {
  switch (error) {
    case AdsLoadError::NotInitialized: return "NOT_INITIALIZED";
    case AdsLoadError::NoFill: return "NO_FILL";
    case AdsLoadError::NoConnection: return "NO_CONNECTION";
    case AdsLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsLoadError::Unknown: break;
  }
  return "UNKNOWN";
}

const char* Name(AdsShowError error) {
  switch (error) {
    case AdsShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdsShowError::NotReady: return "NOT_READY";
    case AdsShowError::NoConnection: return "NO_CONNECTION";
    case AdsShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdsShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdsShowError::Unknown: break;
  }
  return "UNKNOWN";
}

const char* Name(AdsShowCompletionState state) {
  switch (state) {
    case AdsShowCompletionState::Skipped: return "SKIPPED";
    case AdsShowCompletionState::Completed: return "COMPLETED";
    case AdsShowCompletionState::Unknown: break;
  }
  return "UNKNOWN";
}

}  // namespace platform
