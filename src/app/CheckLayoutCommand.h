#pragma once

#include <string>
#include <vector>

// `check-layout`: every screen of the game on a phone (844x390 CSS pixels at 3 device pixels
// each) and on a 1280x720 window, each held in landscape and upright: each button a press can
// reach at least 44x44 CSS pixels and overlapping none, each visible label's text drawn at 12
// CSS pixels or more, each board's panel across at least 55% of the screen's width or height.
// Prints one line per problem, then "layout=844x390 small_targets=N small_text=N small_boards=N"
// and the same for each other shape. The player's record is not touched. Returns 0 when all are
// clean, 1 otherwise, 2 on wrong usage.
int RunCheckLayoutCommand(const std::vector<std::string>& args);
