#pragma once
// Whole-character handling of UTF-8 text for the translation tools: decoding that never splits a
// character (bad bytes become U+FFFD, as a text reader would show them) and Unicode white space.
#include <string>
#include <string_view>

namespace unicode {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8; each malformed, overlong, surrogate or out-of-range sequence gives one U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
void Append(std::string& utf8, char32_t c);

bool IsWhiteSpace(char32_t c);
// Without white space at either end.
std::u32string_view Trim(std::u32string_view text);

}  // namespace unicode
