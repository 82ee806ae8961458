#include "platform/PlayerName.h"

#include <cstdint>

namespace platform {
namespace {

// Decodes one UTF-8 sequence at s[i] (advancing i); false for anything malformed, overlong,
// a surrogate or past U+10FFFF.
bool NextCodePoint(std::string_view s, size_t& i, uint32_t& cp) {
  const auto c = static_cast<unsigned char>(s[i]);
  int extra = 0;
  if (c < 0x80) { cp = c; }
  else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
  else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
  else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
  else return false;
  if (i + extra >= s.size()) return false;  // cut short
  for (int k = 1; k <= extra; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (d & 0x3F);
  }
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::optional<std::string> CleanPlayerName(std::string_view name) {
  // Spaces and tabs are trimmed; any other control character (a tab inside, a newline) refuses.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!name.empty() && isSpace(name.front())) name.remove_prefix(1);
  while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
  if (name.empty() || name.size() > kMaxPlayerNameCharacters * 4) return std::nullopt;
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++characters) {
    uint32_t cp = 0;
    if (!NextCodePoint(name, i, cp) || IsControl(cp)) return std::nullopt;
  }
  if (characters > kMaxPlayerNameCharacters) return std::nullopt;
  return std::string(name);
}

}  // namespace platform
