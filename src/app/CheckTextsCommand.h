#pragma once

#include <string>
#include <vector>

// `check-texts`: checks every text of the game in every language against the font it is drawn
// with and the box of its label (see TextCheck), printing one line per language,
// "language=NAME texts=N missing_glyphs=N overflow=N", and each problem on stderr. The player's
// record is not touched. Returns 0 when nothing is missing or overflows, 1 otherwise, 2 on
// wrong usage.
int RunCheckTextsCommand(const std::vector<std::string>& args);
