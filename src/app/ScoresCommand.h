#pragma once
// runner scores: prints the local leaderboard, best first.
#include <string>
#include <vector>

int RunScoresCommand(const std::vector<std::string>& args);
