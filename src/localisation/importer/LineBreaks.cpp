#include "localisation/importer/LineBreaks.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/LabelFit.h"
#include "localisation/UnicodeText.h"

namespace line_breaks {

namespace {

enum class Kind { Hiragana, Katakana, Han, Closing, Opening, Space, Other };

// Punctuation a line never starts with: it closes what stands before it.
constexpr char32_t kClosing[] = {U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'？', U'！', U'）', U'」', U'』',
                                 U'】', U'〕', U'〉', U'》', U'〗', U'］', U'｝', U'…', U'‥', U'〜', U'～', U',',
                                 U'.', U'!', U'?', U':', U';', U')', U']', U'}', U'%'};
// Punctuation a line never ends with: it opens what follows.
constexpr char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'〔', U'〈', U'《', U'〖', U'［', U'｛', U'(', U'[', U'{'};

bool In(const char32_t* begin, const char32_t* end, char32_t c) { return std::find(begin, end, c) != end; }

Kind KindOf(char32_t c) {
  if (In(std::begin(kClosing), std::end(kClosing), c)) return Kind::Closing;
  if (In(std::begin(kOpening), std::end(kOpening), c)) return Kind::Opening;
  if (c == U' ' || c == U'\u3000' || c == U'\\' || c < 0x20) return Kind::Space;  // "\n" stays whole
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
    return Kind::Katakana;
  if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x3005 && c <= 0x3007))
    return Kind::Han;
  return Kind::Other;  // Latin letters, digits and the rest
}

// Whether a line may break between `a` and `b`.
bool BreaksBetween(LanguageId language, Kind a, Kind b) {
  if (a == Kind::Space || b == Kind::Space || a == Kind::Opening || b == Kind::Closing) return false;
  if (a == Kind::Closing) return true;
  if (language == LanguageId::Japanese) {
    if (a == Kind::Hiragana) return b != Kind::Hiragana;
    return b != Kind::Hiragana && b != Kind::Opening && a != b;
  }
  // Chinese: between any two characters where one of them is a Han character.
  return a == Kind::Han || b == Kind::Han;
}

}  // namespace

std::string WithBreakMarks(LanguageId language, std::string_view text) {
  std::u32string chars = unicode::Decode(text);
  std::erase(chars, static_cast<char32_t>(engine::kBreakMark));
  const bool marked = language == LanguageId::Japanese || language == LanguageId::ChineseSimplified ||
                      language == LanguageId::ChineseTraditional;
  // The sheet writes a line break as a backslash and "n": the pair is one break of its own.
  auto kind = [&](size_t i) { return i > 0 && chars[i - 1] == U'\\' && chars[i] == U'n' ? Kind::Space : KindOf(chars[i]); };
  std::string out;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (marked && i > 0 && BreaksBetween(language, kind(i - 1), kind(i))) out += engine::kBreakMark;
    unicode::Append(out, chars[i]);
  }
  return out;
}

}  // namespace line_breaks
