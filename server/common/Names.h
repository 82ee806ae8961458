#pragma once
// The service takes player names by the game's own rule (platform/PlayerName.h): the same
// trimming, bound and refusals on both sides.
#include "platform/PlayerName.h"

namespace server {

inline constexpr size_t kMaxNameCharacters = platform::kMaxPlayerNameCharacters;
inline std::optional<std::string> CleanName(std::string_view name) { return platform::CleanPlayerName(name); }

}  // namespace server
