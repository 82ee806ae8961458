#include "localisation/TextTable.h"

#include <cstdint>

#include "platform/Log.h"

namespace {

// Reads one code point of UTF-8 at `at` and moves past it. A malformed byte reads as itself
// (0x80..0xFF), so such texts still compare and hash consistently.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {  // the common case: game texts are mostly ASCII
    ++at;
    return lead;
  }
  int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return lead;
  }
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next >> 6) != 0x2) {
      ++at;
      return lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return c;
}

// Upper and lower case alternate in these blocks: even code point upper, odd lower.
bool InAlternatingBlock(char32_t c) {
  return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177) ||
         (c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F) ||
         (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF);
}
// ... and here odd upper, even lower.
bool InOddUpperBlock(char32_t c) {
  return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E) || (c >= 0x04C1 && c <= 0x04CE);
}

}  // namespace

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (InAlternatingBlock(c)) return c | 1;
  if (InOddUpperBlock(c)) return (c & 1) ? c + 1 : c;
  if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 32;  // Greek capitals
  if (c >= 0x0400 && c <= 0x040F) return c + 80;                 // Cyrillic Ѐ..Џ
  if (c >= 0x0410 && c <= 0x042F) return c + 32;                 // Cyrillic А..Я
  if (c >= 0x0531 && c <= 0x0556) return c + 48;                 // Armenian
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;                 // full-width Ａ..Ｚ
  switch (c) {
    case 0x00B5: return 0x03BC;  // micro sign → μ
    case 0x0178: return 0x00FF;  // Ÿ
    case 0x017F: return 's';     // long s
    case 0x0386: return 0x03AC;
    case 0x0388: case 0x0389: case 0x038A: return c + 37;
    case 0x038C: return 0x03CC;
    case 0x038E: case 0x038F: return c + 63;
    case 0x03C2: return 0x03C3;  // final sigma folds to sigma
    case 0x04C0: return 0x04CF;
    case 0x1E9E: return 0x00DF;  // capital sharp s
    default: return c;
  }
}

// The fold of the code point at `at`, moving past it; ASCII without a call.
inline char32_t NextFolded(std::string_view text, std::size_t& at) {
  const unsigned char c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) {
    ++at;
    return c >= 'A' && c <= 'Z' ? c + 32u : c;
  }
  return FoldCase(NextCodePoint(text, at));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (NextFolded(a, i) != NextFolded(b, j)) return false;
  return i == a.size() && j == b.size();
}

std::size_t TextTable::Hash::operator()(std::string_view text) const noexcept {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a over the folded code points
  for (std::size_t i = 0; i < text.size();) {
    h ^= NextFolded(text, i);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h);
}

TextTable::TextTable(std::initializer_list<std::pair<std::string_view, TextRow>> rows) {
  for (const auto& [key, row] : rows) Set(key, std::make_shared<const TextRow>(row));
}

const TextRow* TextTable::Find(std::string_view english) const {
  const auto it = rows_.find(english);
  return it == rows_.end() ? nullptr : it->second.get();
}

bool TextTable::Set(std::string_view english, std::shared_ptr<const TextRow> row) {
  if (auto it = rows_.find(english); it != rows_.end()) {
    it->second = std::move(row);
    return true;
  }
  auto [it, added] = rows_.emplace(std::string(english), std::move(row));
  (void)added;
  order_.push_back(&*it);
  return false;
}

void MergeTextTable(TextTable& into, const TextTable& from) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const TextTable::Entry entry = from.At(i);
    if (into.Set(entry.key, entry.row))
      platform::Log::Line("GameLanguage -> localizedTexts -> Replacing Default Value -> '" + entry.key + "'");
  }
}
