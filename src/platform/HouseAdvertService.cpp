/*
 * Carries an advert from load to completion and reports each step through queued callbacks, never
 * inside the request itself. Requests put their answers in pending_; Tick delivers what
 * delivering_ holds and then swaps the lists. An advert counts as showing while showing_ has a
 * listener, and the ways it can end all clear showing_.
 */
#include "platform/HouseAdvertService.h"

#include <algorithm>


namespace platform {

void HouseAdvertService::Queue(const void* listener, std::function<void()> call) {
  if (listener) pending_.push_back({listener, std::move(call)});
}

void HouseAdvertService::Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) {
  if (gameId.empty()) {
    Queue(listener, [listener] {
      listener->OnInitializationFailed(AdsInitializationError::InvalidArgument, "no game identifier");
    });
    return;
  }
  // Set at once rather than on delivery, so a Load made right after Initialize is accepted and its
  // answer queues behind the completion.
  initializeRequested_ = true;
  testMode_ = testMode;
  Queue(listener, [listener] { listener->OnInitializationComplete(); });
}

void HouseAdvertService::Load(const std::string& adUnitId, AdsLoadListener* listener) {
  // A load asked for before initialisation has reported is answered after it, in order.
  if (!initializeRequested_) {
    Queue(listener, [listener, adUnitId] {
      listener->OnAdFailedToLoad(adUnitId, AdsLoadError::NotInitialized, "the service is not initialised");
    });
  } else if (adUnitId.empty()) {
    Queue(listener, [listener, adUnitId] {
      listener->OnAdFailedToLoad(adUnitId, AdsLoadError::InvalidArgument, "no ad unit");
    });
  } else {
    Queue(listener, [this, listener, adUnitId] {
      // The unit becomes ready only when this answer is delivered: a Show made before then gets
      // NotReady.
      loaded_.insert(adUnitId);
      listener->OnAdLoaded(adUnitId);
    });
  }
}

void HouseAdvertService::Show(const std::string& adUnitId, AdsShowListener* listener) {
  // The message is held as a bare pointer until delivery, so pass string literals.
  auto fail = [this, listener, adUnitId](AdsShowError error, const char* message) {
    Queue(listener, [listener, adUnitId, error, message] { listener->OnShowFailure(adUnitId, error, message); });
  };
  if (!initializeRequested_) return fail(AdsShowError::NotInitialized, "the service is not initialised");
  if (showing()) return fail(AdsShowError::AlreadyShowing, "an advert is already showing");
  // The erase both tests and spends the load. It comes after the showing check, so a refusal with
  // AlreadyShowing leaves the unit loaded.
  if (!loaded_.erase(adUnitId)) return fail(AdsShowError::NotReady, "the ad unit is not loaded");
  if (!listener) return;
  showing_ = {adUnitId, listener, 0};
  Queue(listener, [listener, adUnitId] { listener->OnShowStart(adUnitId); });
  if (testMode_) {
    Finish(AdsShowCompletionState::Completed);
    return;
  }
  if (presenter_) presenter_->Begin(*this);
}

void HouseAdvertService::Finish(AdsShowCompletionState state) {
  if (!showing()) return;
  const Showing ended = showing_;
  // Cleared before End, so a presenter that calls back into the service from End finds nothing
  // showing and cannot cause a second completion.
  showing_ = {};
  if (presenter_ && !testMode_) presenter_->End();
  Queue(ended.listener, [ended, state] { ended.listener->OnShowComplete(ended.adUnitId, state); });
}

void HouseAdvertService::Skip() {
  if (showing() && showing_.elapsed >= kSkippableAfter) Finish(AdsShowCompletionState::Skipped);
}

void HouseAdvertService::Click() {
  if (!showing()) return;
  AdsShowListener* listener = showing_.listener;
  Queue(listener, [listener, unit = showing_.adUnitId] { listener->OnShowClick(unit); });
}

void HouseAdvertService::PresentationLost() {
  // Unlike Finish, this does not call End, since the picture is already gone.
  if (!showing()) return;
  const Showing ended = showing_;
  showing_ = {};
  Queue(ended.listener, [ended] { ended.listener->OnShowComplete(ended.adUnitId, AdsShowCompletionState::Unknown); });
}

// Queued calls hold the listener as a raw pointer, so it must be forgotten before it is destroyed.
// Its running advert ends with no completion report.
void HouseAdvertService::Forget(const void* listener) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [listener](const Pending& p) { return p.listener == listener; }),
                 pending_.end());
  // The list being delivered is walked by index: its entries are emptied, not removed.
  for (Pending& p : delivering_)
    if (p.listener == listener) p.call = nullptr;
  if (showing() && showing_.listener == listener) {
    showing_ = {};
    if (presenter_ && !testMode_) presenter_->End();
  }
}

void HouseAdvertService::Tick(double seconds) {
  // What was asked for during an earlier frame is answered now; what is asked for during this
  // frame (these answers included) waits for the next one.
  for (size_t i = 0; i < delivering_.size(); ++i) {
    auto call = std::move(delivering_[i].call);  // a callback may Forget entries behind it
    if (call) call();
  }
  delivering_.clear();
  delivering_.swap(pending_);

  if (!showing() || testMode_) return;
  // With ticks of 0.5 s, the fourth reaches 2.0 and updates with 3.0 left and skippable true; the
  // tenth reaches 5.0 and finishes.
  showing_.elapsed += seconds;
  if (showing_.elapsed >= kSeconds) {
    Finish(AdsShowCompletionState::Completed);
  } else if (presenter_) {
    presenter_->Update(kSeconds - showing_.elapsed, showing_.elapsed >= kSkippableAfter);
  }
}

}  // namespace platform
