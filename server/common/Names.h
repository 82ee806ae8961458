#pragma once
// Player names as the boards show them: trimmed of white space at both ends, 1 to 24 characters
// of valid UTF-8, no control characters (they would break a board's line, or a terminal's).
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr size_t kMaxNameCharacters = 24;

// The name to store, or nothing when it is refused.
std::optional<std::string> CleanName(std::string_view name);

}  // namespace server
