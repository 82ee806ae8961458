#pragma once
// Rewarded-video advertising, as the game uses it: initialise the service, load an ad unit, show
// it. Results come back through listener callbacks, always on the game thread and on a later
// frame than the request (the frame loop calls Tick). A phone build plugs its ad network in
// behind this interface; the embedded default is the house advert (HouseAdvertService.h).
#include <memory>
#include <string>

namespace platform {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument };
enum class AdsLoadError { Unknown, NotInitialized, NoFill, NoConnection, InvalidArgument };
enum class AdsShowError { Unknown, NotInitialized, NotReady, NoConnection, AlreadyShowing, InvalidArgument };
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

const char* Name(AdsInitializationError error);
const char* Name(AdsLoadError error);
const char* Name(AdsShowError error);
const char* Name(AdsShowCompletionState state);

class AdsInitializationListener {
 public:
  virtual ~AdsInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class AdsLoadListener {
 public:
  virtual ~AdsLoadListener() = default;
  virtual void OnAdLoaded(const std::string& adUnitId) = 0;
  virtual void OnAdFailedToLoad(const std::string& adUnitId, AdsLoadError error, const std::string& message) = 0;
};

class AdsShowListener {
 public:
  virtual ~AdsShowListener() = default;
  virtual void OnShowFailure(const std::string& adUnitId, AdsShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& adUnitId) = 0;
  virtual void OnShowClick(const std::string& adUnitId) = 0;
  virtual void OnShowComplete(const std::string& adUnitId, AdsShowCompletionState state) = 0;
};

class AdvertisingService {
 public:
  virtual ~AdvertisingService() = default;

  // Exactly one of the two initialisation callbacks arrives later.
  virtual void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) = 0;
  // One of the two load callbacks arrives later.
  virtual void Load(const std::string& adUnitId, AdsLoadListener* listener) = 0;
  // Plays the advert over the game and reports through the show callbacks.
  virtual void Show(const std::string& adUnitId, AdsShowListener* listener) = 0;
  // The listener is going away: nothing queued or later is delivered to it.
  virtual void Forget(const void* listener) = 0;
  // Called by the frame loop once a frame with the frame's seconds: delivers the callbacks
  // asked for during the frame before and moves a running advert on.
  virtual void Tick(double seconds) = 0;
  // Whether adverts need a connection: a network's do; the house advert, drawn by the game
  // itself, plays offline too. The advert button tells an offline player when there is none.
  virtual bool NeedsNetwork() const { return true; }

  // The service the game uses (the house advert unless another was plugged in).
  static AdvertisingService& Instance();
  static void Use(std::unique_ptr<AdvertisingService> service);  // nullptr: the house advert again
};

}  // namespace platform
