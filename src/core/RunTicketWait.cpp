#include "core/RunTicketWait.h"

#include <chrono>
#include <optional>
#include <utility>

#include "core/LevelRun.h"
#include "platform/GameServices.h"

namespace {
// The wait is the player's (and the network's) time, not game time: a headless run plays many
// frames a millisecond.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Shared with the service's callback, which may outlive the asker.
struct RunTicketWait::Pending {
  bool open = true;
  double askedAt = 0;
  std::function<void()> ready;
};

RunTicketWait::~RunTicketWait() {
  if (pending_) pending_->open = false;
}

void RunTicketWait::End(Pending& pending) {
  if (!pending.open) return;
  pending.open = false;
  if (auto ready = std::move(pending.ready)) ready();
}

void RunTicketWait::Ask(int level, std::function<void()> ready) {
  if (pending_) pending_->open = false;  // a wait asked again starts over
  auto pending = std::make_shared<Pending>();
  pending->askedAt = WallSeconds();
  pending->ready = std::move(ready);
  pending_ = pending;
  LevelRun::SetNextSeed(std::nullopt);
  const bool asked = platform::GameServices::Instance().RequestTicket(
      level, [pending](std::optional<platform::GameServices::RunTicket> ticket) {
        if (!pending->open) return;  // too late: the level already plays on its own seed
        if (ticket) LevelRun::SetNextTicket(ticket->runId, ticket->seed, ticket->ticket);
        End(*pending);
      });
  if (!asked) End(*pending);
}

void RunTicketWait::Poll() {
  if (pending_ && pending_->open && WallSeconds() - pending_->askedAt >= kWaitSeconds) End(*pending_);
}

bool RunTicketWait::Waiting() const { return pending_ && pending_->open; }
