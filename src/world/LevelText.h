#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "world/ZoneInfo.h"
#include "world/ZoneManager.h"

// A level text lists a level's zones, one row per line, with at least kZoneColumnCount
// comma-separated fields in the column order below (fields past those are ignored).

inline constexpr std::size_t kZoneColumnCount = 22;

// The largest level text read: some 80,000 rows, far beyond any level, while a file of any size
// (or a device that never ends) given by mistake is refused before it fills memory.
inline constexpr std::size_t kMaxLevelTextBytes = 4u << 20;

// The farthest a zone may start or end, either side of 0, in world units. The character runs at
// 10 units a second whatever the zone, so this is more than a day (28 hours) of running without
// a stop: far beyond any level a person plays, while a mistyped end (1e30) that no run could
// ever reach is refused instead of giving a level that never ends. A float position still
// resolves 1/16 of a unit out there, so everything up to the bound also plays as laid out.
inline constexpr float kMaxLevelLength = 1'000'000.0f;

// Each column's name, the same as the ZoneInfo field it is read into.
inline constexpr std::array<std::string_view, kZoneColumnCount> kZoneColumnNames{
    "zoneNumber",   "xPosStartZone", "xPosEndZone", "bulletSpeed",       "bulletDirection",
    "crowIdle",     "crowFly",       "coinGround",  "coinAir",           "fireBallSpeed",
    "fireBallDirection", "fireBall", "floatTile",   "airBullet",         "tree",
    "hammerGround", "hammerAir",     "laserDown",   "laserUp",           "coinTree",
    "birdIdle",     "ring"};

// The int32 field of each column; nullptr for the two float columns (1 and 2).
inline constexpr std::array<int ZoneInfo::*, kZoneColumnCount> kZoneIntColumns{
    &ZoneInfo::zoneNumber,    nullptr,             nullptr,
    &ZoneInfo::bulletSpeed,   &ZoneInfo::bulletDirection,
    &ZoneInfo::crowIdle,      &ZoneInfo::crowFly,
    &ZoneInfo::coinGround,    &ZoneInfo::coinAir,
    &ZoneInfo::fireBallSpeed, &ZoneInfo::fireBallDirection,
    &ZoneInfo::fireBall,      &ZoneInfo::floatTile,
    &ZoneInfo::airBullet,     &ZoneInfo::tree,
    &ZoneInfo::hammerGround,  &ZoneInfo::hammerAir,
    &ZoneInfo::laserDown,     &ZoneInfo::laserUp,
    &ZoneInfo::coinTree,      &ZoneInfo::birdIdle,
    &ZoneInfo::ring};

// The first bad line of a level text. what() is "line L: REASON".
struct LevelTextError : std::runtime_error {
  LevelTextError(int line, std::string reason);

  int line;  // 1-based
  std::string reason;
};

// Replaces the contents of `table` with the zones of `text`, in row order. Stops with
// LevelTextError at the first line that is empty, too short, holds a field that is not a number
// of its column's kind, or repeats a zone number; the rows above it stay in the table and no
// part of the bad row is added, or places a zone's start or end beyond kMaxLevelLength either
// way. Other values are taken as written, without range checks.
//
// Float columns follow the current C locale's decimal point and digit-group separator
// (localeconv()), read once per call.
void ImportLevelText(std::string_view text, ZoneTable& table);

// The same with the number conventions given; ImportLevelText uses the current locale's.
// An empty groupSeparator accepts no separators.
void ImportLevelText(std::string_view text, ZoneTable& table, std::string_view decimalPoint,
                     std::string_view groupSeparator);

// The same, read line by line from `in` (a level file), so only one line is held at a time.
// A text longer than kMaxLevelTextBytes is refused whole: the table is emptied and
// LevelTextError names the line at which the limit was passed.
void ImportLevelText(std::istream& in, ZoneTable& table);
