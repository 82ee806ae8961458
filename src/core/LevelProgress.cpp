/*
 * Works out which levels exist, are open and are won, from the level texts and the player's
 * record. IsOpen combines HasText with the previous level's win, and NextToPlay walks the levels
 * using both. Wins and scores are asked of the store on each call; the text folder is the only
 * state kept here.
 */
#include "core/LevelProgress.h"

#include <system_error>

#include "core/PlayerRecord.h"
#include "engine/Assets.h"
#include "platform/GameServices.h"
#include "platform/PreferenceStore.h"

namespace levels {

namespace {
std::filesystem::path gTextFolder;  // empty: the assets' levels/
bool InRange(int level) { return level >= 1 && level <= kLevelCount; }
}  // namespace

std::string WonKey(int level) { return std::string(kWonKey) + std::to_string(level); }
std::string BestScoreKey(int level) { return std::string(kBestScoreKey) + std::to_string(level); }

void SetTextFolder(std::filesystem::path folder) { gTextFolder = std::move(folder); }

std::string TextPath(int level) {
  const std::string file = "Scene" + std::to_string(level) + ".txt";
  return gTextFolder.empty() ? "levels/" + file : (gTextFolder / file).string();
}

bool HasText(int level) {
  if (!InRange(level)) return false;
  std::filesystem::path path(TextPath(level));
  if (path.is_relative()) path = engine::AssetPath(TextPath(level));
  // With an error code the check does not throw on a file system error; the level just counts as
  // having no text.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool IsWon(int level) { return InRange(level) && Store().GetInt(WonKey(level)) == 1; }

bool IsOpen(int level) { return HasText(level) && (level == 1 || IsWon(level - 1)); }

int NextToPlay() {
  int lastOpen = 1;
  for (int level = 1; level <= kLevelCount; ++level) {
    // Skips rather than stops: with level 2 won but its text gone, level 3 can still be open.
    if (!IsOpen(level)) continue;
    if (!IsWon(level)) return level;
    lastOpen = level;
  }
  return lastOpen;
}

int BestScore(int level) { return InRange(level) ? Store().GetInt(BestScoreKey(level)) : 0; }

void RecordScore(int level, int score) {
  if (InRange(level) && score > BestScore(level)) Store().SetInt(BestScoreKey(level), score);
}

void MarkWon(int level) {
  if (InRange(level) && !IsWon(level)) Store().SetInt(WonKey(level), 1);
}

std::string LeaderboardId(int level) {
  std::string id = GPGSIds::leaderboard_high_score;
  if (level > 1) id += "_level" + std::to_string(level);
  return id;
}

}  // namespace levels
