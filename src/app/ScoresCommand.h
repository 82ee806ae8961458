#pragma once
// runner scores: prints the local leaderboard, best first: the best 100, or every score with
// --all. Exits 1 with the cause when the file is damaged, locked or cannot be read.
#include <string>
#include <vector>

int RunScoresCommand(const std::vector<std::string>& args);
