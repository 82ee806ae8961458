/*
 * Holds the shared zone table; with zones 1, 2, 5 LastZone looks up 3 and returns nullptr.
 */
#include "world/ZoneManager.h"

ZoneTable ZoneManager::AllZone;

const ZoneInfo* ZoneManager::LastZone() {
  return AllZone.find(static_cast<int>(AllZone.size()));
}
