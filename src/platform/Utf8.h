#pragma once
// Whole characters of UTF-8 text, as a player's typed text and a name on a board need them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// The length in bytes of the UTF-8 character at s[i], with its code point in `cp`; 0 when the
// bytes there are no valid, shortest sequence (malformed, overlong, cut short, a surrogate or
// past U+10FFFF).
size_t Utf8Sequence(std::string_view s, size_t i, uint32_t& cp);

// A control character: C0, DEL, C1, and the line and paragraph separators (each would break a
// line of a board, or a terminal's).
inline bool IsControlCharacter(uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace platform
