#pragma once
// How each gift box opens in the home screen's slots: its unlock time and what it grants. The
// boxes themselves (numbers, pictures, names) are the game's one list in core/GiftBoxes.h.
#include <array>

#include "core/GiftBoxes.h"

namespace content {

struct GiftBoxOpening {
  int number;
  int unlockSeconds;        // how long its slot's timer runs
  int livesFrom, livesTo;   // lives granted: from, up to to - 1
  int coinsFrom, coinsTo;   // coins granted, likewise
};

inline constexpr std::array<GiftBoxOpening, 5> kGiftBoxOpenings{{
    {1, 5 * 60, 1, 3, 50, 150},
    {2, 60 * 60, 1, 4, 100, 250},
    {3, 2 * 60 * 60, 2, 5, 200, 500},
    {4, 4 * 60 * 60, 3, 7, 400, 800},
    {5, 8 * 60 * 60, 5, 10, 800, 1500},
}};

// Every box a level can award opens in a slot.
constexpr bool EveryBoxOpens() {
  for (const GiftBoxKind& box : kGiftBoxes) {
    bool found = false;
    for (const GiftBoxOpening& o : kGiftBoxOpenings) found = found || o.number == box.number;
    if (!found) return false;
  }
  return true;
}
static_assert(EveryBoxOpens(), "a gift box without its opening in the slots");

}  // namespace content
