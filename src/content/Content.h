#pragma once
// Everything that is in the game: its scenes and the templates they draw on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content {

struct ContentOptions {
  std::optional<std::string> levelFile;  // every level scene plays this level text instead
  std::string levelFolder;               // the level texts' folder (tests); empty: the assets'
  bool autoplay = false;                 // the level scene gets a computer player
  int autoplayErrorMs = 0;               // its taps reach the game up to this late
  uint64_t autoplaySeed = 0;             // seed of its own generator of those delays
};

// Registers every scene builder and template; safe to call more than once.
void RegisterContent(const ContentOptions& options = {});

// The names of the game's own scenes (those RegisterContent registers), in no special order;
// of the level scenes only "Scene1", since every level is built alike.
// Checks that walk every scene use this list, not every name the scene manager knows, which
// in a test process also holds the little scenes of other tests.
const std::vector<std::string>& SceneNames();
// The level text the scene of `level` plays (the tester's --level text, else the game's own),
// as a file the program can open.
std::string LevelTextFileOf(int level);

// Scenes that each show alone one of the screens the game builds while it runs (the leaderboard,
// the house advert), for the checks that walk every screen. RegisterContent registers them too.
const std::vector<std::string>& ScreenSceneNames();

}  // namespace content
