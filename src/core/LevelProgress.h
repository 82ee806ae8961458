#pragma once
// The road of levels: which level texts the game has, which levels the player has opened and
// won, the best score on each, and the leaderboard each one reports to. Level 1 is always open;
// winning level N opens N + 1. A level whose text is missing is not in the game yet ("Coming
// soon"): it cannot be opened or played, whatever the record says.
#include <filesystem>
#include <string>
#include <string_view>

namespace levels {

inline constexpr int kLevelCount = 10;

// Words of the per-level keys of the record, each followed by the level number: "LevelWon3"
// (1 once level 3 was won) and "LevelBestScore3" (the best score reached on level 3).
inline constexpr std::string_view kWonKey = "LevelWon";
inline constexpr std::string_view kBestScoreKey = "LevelBestScore";
std::string WonKey(int level);
std::string BestScoreKey(int level);

// Where the level texts are: "levels/" among the game's assets, unless a folder was given
// (tests play fixture levels). An empty path goes back to the assets.
void SetTextFolder(std::filesystem::path folder);
// The text of level `level`: "levels/Scene3.txt" (under the assets) or FOLDER/Scene3.txt.
std::string TextPath(int level);
// Whether level `level` (1..kLevelCount) has its text, so that its scene can be played.
bool HasText(int level);

bool IsWon(int level);
// Level 1, and every level after a won one, as long as its text is there.
bool IsOpen(int level);
// What START plays: the first open level not yet won; once every level there is has been
// won, the last open one (played again); level 1 when there is nothing else.
int NextToPlay();

int BestScore(int level);
// Raises the level's best score to `score` when it is higher.
void RecordScore(int level, int score);
void MarkWon(int level);

// The leaderboard a level's scores go to: level 1 keeps the game's first board, the others
// have one each ("high_score_level2").
std::string LeaderboardId(int level);

}  // namespace levels
