#pragma once
// Everything that is in the game: its scenes and the templates they draw on.
#include <cstdint>
#include <optional>
#include <string>

namespace content {

struct ContentOptions {
  std::optional<std::string> levelFile;  // play the level scene on another level text
  bool autoplay = false;                 // the level scene gets a computer player
  int autoplayErrorMs = 0;               // its taps reach the game up to this late
  uint64_t autoplaySeed = 0;             // seed of its own generator of those delays
};

// Registers every scene builder and template; safe to call more than once.
void RegisterContent(const ContentOptions& options = {});

}  // namespace content
