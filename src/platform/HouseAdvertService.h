#pragma once
// The embedded advertising service: a "house advert" for the game itself, shown full-screen over
// the current scene for a few seconds with a countdown; after a short while the player may skip
// it. Watched to the end it reports completed, skipped it reports skipped. The picture is drawn
// by a presenter the game's content supplies; without one the advert still runs its time (tests,
// headless runs). Test mode completes at once. It serves nothing while the device is offline,
// as a network service would not.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/AdvertisingService.h"

namespace platform {

class HouseAdvertService final : public AdvertisingService {
 public:
  // What draws the advert. Begin when it starts, Update every frame while it runs, End once.
  class Presenter {
   public:
    virtual ~Presenter() = default;
    virtual void Begin(HouseAdvertService& service) = 0;
    virtual void Update(double secondsLeft, bool skippable) = 0;
    virtual void End() = 0;
  };

  static constexpr double kSeconds = 5.0;          // how long the advert runs
  static constexpr double kSkippableAfter = 2.0;   // when the skip button appears

  void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) override;
  void Load(const std::string& adUnitId, AdsLoadListener* listener) override;
  void Show(const std::string& adUnitId, AdsShowListener* listener) override;
  void Forget(const void* listener) override;
  void Tick(double seconds) override;
  bool NeedsNetwork() const override { return false; }  // it is the game's own, drawn here

  // The presenter's controls: the skip button (once skippable), a tap on the advert itself, and
  // the picture going away before the end (its scene was unloaded).
  void Skip();
  void Click();
  void PresentationLost();

  bool showing() const { return showing_.listener != nullptr; }
  double secondsLeft() const { return showing() ? kSeconds - showing_.elapsed : 0; }

  // The presenter for every house-advert service (the game's content sets it once).
  static void SetPresenter(Presenter* presenter) { presenter_ = presenter; }

 private:
  struct Pending {
    const void* listener;
    std::function<void()> call;
  };
  struct Showing {
    std::string adUnitId;
    AdsShowListener* listener = nullptr;
    double elapsed = 0;
  };
  void Queue(const void* listener, std::function<void()> call);
  void Finish(AdsShowCompletionState state);

  bool initializeRequested_ = false;
  bool testMode_ = false;
  std::set<std::string> loaded_;  // ad units ready to show, each good for one show
  Showing showing_;
  std::vector<Pending> pending_;     // asked for during this frame
  std::vector<Pending> delivering_;  // asked for during the last frame: answered in this Tick
  static inline Presenter* presenter_ = nullptr;
};

}  // namespace platform
