#pragma once
// The few cryptographic pieces the service needs, from OpenSSL: digests for stored secrets and
// script names, HMAC-SHA256 for tickets, and random bytes for identifiers and secrets.
#include <string>
#include <string_view>

namespace server {

std::string Sha256Hex(std::string_view data);
std::string Sha1Hex(std::string_view data);  // Redis names a loaded script by this
std::string HmacSha256Hex(std::string_view key, std::string_view data);
// `bytes` bytes from the operating system's generator, as 2 * bytes hex digits.
std::string RandomHex(size_t bytes);
// Compares in time that does not depend on where the strings differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace server
