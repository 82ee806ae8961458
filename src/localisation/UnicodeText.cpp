/*
 * Converts between UTF-8 bytes and whole code points, and trims white space on the decoded form.
 * Decode turns bad input into kReplacement instead of failing, and Append does the same for values
 * UTF-8 cannot carry, so Encode's output is well-formed. Trim returns a view into the caller's
 * text, which must outlive it.
 */
#include "localisation/UnicodeText.h"

namespace unicode {

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int length = 0;
    char32_t c = 0, min = 0;
    // C0 and C1 could only start overlong forms, so they leave length at 0, as do stray
    // continuation bytes and F5 upwards.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2, c = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3, c = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4, c = b0 & 0x07, min = 0x10000;
    }
    // A lead byte that starts nothing, or a sequence cut short, costs one replacement for the
    // bytes read so far; the next byte is looked at afresh.
    int taken = 1;
    while (length > 0 && taken < length && i + taken < s.size() &&
           (static_cast<unsigned char>(s[i + taken]) & 0xC0) == 0x80) {
      c = (c << 6) | (static_cast<unsigned char>(s[i + taken]) & 0x3F);
      ++taken;
    }
    // min rejects overlong forms: E0 80 AF gives 2F, below 0x800, so its three bytes become one
    // replacement.
    if (length > 0 && taken == length && c >= min && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF)) {
      out.push_back(c);
    } else {
      out.push_back(kReplacement);
    }
    // taken is at least 1, so the loop always advances. E2 82 41 stops at taken = 2: one
    // replacement, then 41 reads as 'A'.
    i += taken;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // For example, U+20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    // Recurses only once, as kReplacement fits the three-byte branch.
    Append(out, kReplacement);
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::u32string_view Trim(std::u32string_view text) {
  // For text that is all white space, start reaches end and the result is empty.
  size_t start = 0, end = text.size();
  while (start < end && IsWhiteSpace(text[start])) ++start;
  while (end > start && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

}  // namespace unicode
