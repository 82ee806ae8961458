#pragma once
// Player names as the boards show them: trimmed of white space at both ends, 1 to 24 characters
// of valid UTF-8, no control characters (they would break a board's line, or a terminal's). The
// score service stores only what this allows, and the game's rename field checks the same
// before it asks, so a refusal is explained at once.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kMaxPlayerNameCharacters = 24;

// The name to store, or nothing when it is refused.
std::optional<std::string> CleanPlayerName(std::string_view name);

}  // namespace platform
