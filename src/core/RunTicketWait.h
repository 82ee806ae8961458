#pragma once
// Asking for the online ticket of the next run of a level, without holding a frame: the answer
// (a ticket, or none) comes on a later frame, and a service that says nothing is given up on
// after kWaitSeconds of the player's time. A ticket that comes in time goes to LevelRun for the
// next level scene built; without one that level plays on its own seed and stays local.
// The loading scene waits with it before a level, the level itself before a restart.
#include <functional>
#include <memory>

class RunTicketWait {
 public:
  static constexpr double kWaitSeconds = 3;

  RunTicketWait() = default;
  // A copy (a component cloned with its object) waits for nothing: an answer has one asker.
  RunTicketWait(const RunTicketWait&) {}
  RunTicketWait& operator=(const RunTicketWait&) { return *this; }
  ~RunTicketWait();  // an answer that comes later is dropped

  // Asks for a ticket for `level`; `ready` is called once, when the ticket or the service's "no"
  // comes, when the wait is over (see Poll), or at once when the service gives no tickets.
  void Ask(int level, std::function<void()> ready);
  // Each frame while waiting: ends the wait once kWaitSeconds have gone by.
  void Poll();
  bool Waiting() const;

 private:
  struct Pending;
  static void End(Pending& pending);
  std::shared_ptr<Pending> pending_;
};
