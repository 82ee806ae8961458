#include "platform/PlayerName.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace platform {

std::optional<std::string> CleanPlayerName(std::string_view name) {
  // Spaces and tabs are trimmed; any other control character (a tab inside, a newline) refuses.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
  while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
  if (name.empty() || name.size() > kMaxPlayerNameCharacters * 4) return std::nullopt;
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++characters) {
    uint32_t cp = 0;
    const size_t n = Utf8Sequence(name, i, cp);
    if (n == 0 || IsControlCharacter(cp)) return std::nullopt;
    i += n;
  }
  if (characters > kMaxPlayerNameCharacters) return std::nullopt;
  return std::string(name);
}

}  // namespace platform
