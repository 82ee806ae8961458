#pragma once
// Lives come back by themselves, so a player who has lost every life is never locked out:
// while the wallet holds fewer than kFullLives, one life returns every kInterval of wall-clock
// time. The moment of the next one is kept in the record ("LifeRefillAt"), so the timer runs
// while the game is closed. It starts when the game first sees fewer than kFullLives, however
// they were lost or spent, and stops once the lives are full again.
//
// A clock turned back cannot stretch the wait: a stored moment further ahead than one interval
// is pulled in to now + kInterval, as the gift slots do with their timers. Within a run the
// game's clock is monotonic, so turning the device clock changes nothing either.
#include <optional>

#include "platform/Clock.h"

class LifeRefill {
 public:
  static constexpr int kFullLives = 5;
  static constexpr int kIntervalSeconds = 20 * 60;

  // Gives back every life that is due at `now` (traced "life back lives=N"), and keeps the
  // record's moment in step. Returns the time left until the next life, or nothing while the
  // player has kFullLives or more.
  static std::optional<platform::TimeSpan> Tick(platform::DateTime now);
};
