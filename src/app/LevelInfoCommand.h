#pragma once

#include <string>
#include <vector>

// `level-info FILE`: reads a level text and prints its zones, one line each
// ("zone N start=X end=Y" and "name=value" for every non-zero column from bulletSpeed on), then
// "zones=N end=X" with the end of the last zone read. A bad line adds "error line=L: REASON".
// With `--picture OUT.png` it also draws the whole level as one strip into OUT.png (see
// content/LevelPicture.h), its items placed as the level's random numbers seeded with
// `--seed N` (1 unless told) place them.
// `args` are the arguments after `level-info`. Returns 0 when the whole file was read, 1 when it
// stopped at a bad line or the picture could not be drawn, 2 on wrong usage or a file that
// cannot be read (told on stderr).
int RunLevelInfoCommand(const std::vector<std::string>& args);
