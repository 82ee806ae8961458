#pragma once
// The check that every screen a player can reach is usable by touch and readable: each scene of
// the game, the home screen's overlays (shop, language list, leaderboard, gift reward board,
// advert) and the level's boards (pause, game over, continue, winner), on a phone held either
// way and on a desktop window either way up (see engine::LayoutAudit for what is checked).
#include <vector>

#include "engine/ui/LayoutAudit.h"

namespace content {

// The phone (844x390 CSS pixels at 3 device pixels each) and the 1280x720 window, then both
// turned upright.
inline constexpr engine::LayoutShape kLayoutShapes[] = {{844, 390, 3}, {1280, 720, 1}, {390, 844, 3}, {720, 1280, 1}};

// Runs the check on each shape with the game's content registered, on the record in force
// (the caller gives a scratch one). One audit per shape, in the order of `shapes`.
std::vector<engine::LayoutAudit> CheckLayout(engine::TextMeasure& measure);

}  // namespace content
