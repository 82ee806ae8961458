#pragma once
// A short, stable name for a text: the 64-bit FNV-1a hash of its bytes as 16 hex digits. The same
// on every compiler and platform, so the game and the score server agree on it (a level text's
// hash in a run log; a service address as a record key). Not a secret and not for security.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

inline std::string TextHash(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace platform
