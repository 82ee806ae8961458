#pragma once

#include "world/ZoneTable.h"

// The zones of the level being played, shared by the level's components.
class ZoneManager {
public:
  ZoneManager() = delete;

  static ZoneTable AllZone;

  // The last zone of a level numbered 1..N: the one whose number equals the count of zones.
  // nullptr when there is none (no zones read, or numbering that does not run 1..N), so that
  // callers can handle a level without a usable row instead of reading past it.
  static const ZoneInfo* LastZone();
};
