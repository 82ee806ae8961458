#include "meta/LivesTimer.h"

#include "core/LifeRefill.h"
#include "engine/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "meta/GiftSlot.h"
#include "platform/Clock.h"

namespace {
// Four times a second at 60 frames a second: often enough for a clock that shows seconds.
constexpr int kFramesBetweenChecks = 15;
}  // namespace

void LivesTimer::Update() {
  if (--framesToNextCheck_ > 0) return;
  framesToNextCheck_ = kFramesBetweenChecks;
  const std::optional<platform::TimeSpan> left = LifeRefill::Tick(platform::Clock::Now());
  if (!tmLifeTimer) return;
  tmLifeTimer->gameObject()->SetActive(left.has_value());
  if (left) tmLifeTimer->SetText(GiftSlot::TimerText(*left));
}
