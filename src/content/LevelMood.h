#pragma once
// The scenery a level is played in. The road goes through three moods, a few levels each, so a
// player sees that they have travelled: the day meadow, the same hills at dusk, then snow. A
// mood is the sky behind the level and a variant of each scenery piece's art ("bg21_dusk"); at
// snow the floating landscape pieces are snowflakes instead of balloons. Hazards, pickups and
// the character look the same in every mood, so what hurts is always known at a glance.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace content {

struct LevelMood {
  std::string_view name;       // "day", "dusk", "snow"
  std::string_view sky;        // the camera's background art
  std::string_view artSuffix;  // added to the day art of the ground, tiles and background pieces
  // The art every landscape piece takes, with its size and tint; empty: the balloons as built,
  // their tint multiplied by landscapeColor.
  std::string_view landscapeArt;
  engine::Vector2 landscapeSize{1, 1};
  engine::Color landscapeColor = engine::Color::White();
};

// Every mood, day first.
const std::vector<LevelMood>& Moods();

// Levels 1 to 3 by day, 4 to 6 at dusk, 7 on in the snow (levels past the last mood stay there).
const LevelMood& MoodOfLevel(int level);

// The level a level text is named for: 7 for ".../Scene7.txt"; nothing for other names.
std::optional<int> LevelOfText(std::string_view path);

// The scenery templates take the mood's art, so the copies a level scene's pool makes show it.
// Templates outlive scenes: every level scene applies its mood, the day's too.
void ApplyMood(const LevelMood& mood);

// The art names of the scenery templates under `mood`, in a fixed order (for checks that every
// one of them exists).
std::vector<std::string> SceneryArt(const LevelMood& mood);

}  // namespace content
