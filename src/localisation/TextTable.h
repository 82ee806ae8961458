#pragma once
// A table of translations: English text → row, a row being language → translated text.
// Keys compare ignoring letter case the same way on every machine (Unicode simple case folding,
// never the C library's locale), so "In Progress" finds the row "In progress" and "Score: {0}"
// finds "SCORE: {0}". Rows are shared, not copied, when one table takes over another's rows.
// Lookups allocate nothing; rows are walked in the order they were added.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "localisation/LanguageId.h"

// The translations of one English text, by language (never English itself: that is the key).
using TextRow = std::map<LanguageId, std::string>;

// The simple case folding of one code point: the lower-case form of Latin (basic, Latin-1,
// Extended-A and Additional), Greek, Cyrillic, Armenian and full-width letters. Scripts without
// letter case (Chinese, Japanese, Korean) need none; other code points are their own fold.
char32_t FoldCase(char32_t c);
// Whether two UTF-8 texts are equal once case-folded. Malformed bytes compare as themselves.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

class TextTable {
 public:
  TextTable() = default;
  TextTable(std::initializer_list<std::pair<std::string_view, TextRow>> rows);

  // The row of `english` (case ignored), or nullptr.
  const TextRow* Find(std::string_view english) const;
  bool Contains(std::string_view english) const { return Find(english) != nullptr; }
  // Adds the row, or replaces the row of a key equal ignoring case (keeping its place and the
  // stored spelling of its key). Returns true when it replaced one.
  bool Set(std::string_view english, std::shared_ptr<const TextRow> row);

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  // Keys and rows in the order they were added.
  struct Entry {
    const std::string& key;
    const std::shared_ptr<const TextRow>& row;
  };
  Entry At(std::size_t index) const { return {order_[index]->first, order_[index]->second}; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept;
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoringCase(a, b); }
  };
  using Map = std::unordered_map<std::string, std::shared_ptr<const TextRow>, Hash, Equal>;
  Map rows_;
  std::vector<Map::value_type*> order_;  // map nodes never move, so these stay valid
};

// Merges `from` over `into`, row by row in `from`'s order: a key `into` already has (case
// ignored) gets `from`'s row, with the log line
// "GameLanguage -> localizedTexts -> Replacing Default Value -> 'KEY'"; a new key is added.
void MergeTextTable(TextTable& into, const TextTable& from);
