/*
 * Turns the unsaved entries into the text of the side file and back, and names that file. Encode
 * escapes each key and text on the way out, so a raw tab or line break in the file is always a
 * separator. Decode can therefore split first and unescape afterwards, field by field. It is
 * strict: a missing header, a bad line, a missing end line or anything after it refuses the whole
 * file, with the reason in `why`. Neither touches the disk; the caller moves the bytes.
 */
#include "platform/UnsavedValues.h"

#include <charconv>

namespace fs = std::filesystem;

namespace platform::unsaved {
namespace {

constexpr std::string_view kHeader = "runner unsaved record 1";
constexpr std::string_view kEnd = "end";

// Tabs and line breaks separate fields and lines, so a text's own are escaped, as are NUL and
// the backslash itself.
void EscapeInto(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
}

// Undoes EscapeInto. An escape that EscapeInto never writes, such as \x, or a lone backslash at
// the end makes it false, with `out` then holding only the part before it.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: return false;
    }
  }
  return true;
}

// "-" for none, "i" and a decimal integer, or "t" and an escaped text.
void EncodeValue(std::string& out, const std::optional<RecordValue>& value) {
  if (!value) {
    out += '-';
  } else if (const int* number = std::get_if<int>(&*value)) {
    out += 'i';
    out += std::to_string(*number);
  } else {
    out += 't';
    EscapeInto(out, std::get<std::string>(*value));
  }
}

// The first character carries the type, so a text that looks like another kind stays a text: "-"
// means none, while "t-" is the text "-" and "t" alone is the empty text.
bool DecodeValue(std::string_view field, std::optional<RecordValue>& value) {
  if (field == "-") {
    value.reset();
    return true;
  }
  if (field.empty()) return false;
  const std::string_view rest = field.substr(1);
  if (field.front() == 'i') {
    int number = 0;
    const char* end = rest.data() + rest.size();
    const auto [ptr, ec] = std::from_chars(rest.data(), end, number);
    // The number must fill the field: "i-5" gives -5, while "i", "i5x" and a value too large for
    // an int are refused.
    if (rest.empty() || ec != std::errc() || ptr != end) return false;
    value = number;
    return true;
  }
  if (field.front() == 't') {
    std::string text;
    if (!Unescape(rest, text)) return false;
    value = std::move(text);
    return true;
  }
  return false;
}

}  // namespace

fs::path FileOf(const fs::path& record) {
  fs::path file = record;
  file += ".unsaved";
  return file;
}

std::string Encode(const std::vector<UnsavedEntry>& entries) {
  std::string out(kHeader);
  out += '\n';
  for (const UnsavedEntry& entry : entries) {
    EscapeInto(out, entry.key);
    out += '\t';
    EncodeValue(out, entry.base);
    out += '\t';
    EncodeValue(out, entry.value);
    out += '\n';
  }
  out += kEnd;
  out += '\n';
  return out;
}

// On false, `entries` may still hold the lines read before the bad one, so use it only after true.
bool Decode(std::string_view bytes, std::vector<UnsavedEntry>& entries, std::string& why) {
  entries.clear();
  size_t line = 0;
  bool ended = false;
  while (!bytes.empty()) {
    const size_t eol = bytes.find('\n');
    // Encode ends every line, the last included, with a line break, so a rest without one was cut
    // short.
    if (eol == std::string_view::npos) {
      why = "its last line is cut short";
      return false;
    }
    const std::string_view text = bytes.substr(0, eol);
    bytes.remove_prefix(eol + 1);
    ++line;
    if (ended) {
      why = "it goes on after its end line";
      return false;
    }
    if (line == 1) {
      if (text != kHeader) {
        why = "it does not begin with \"" + std::string(kHeader) + "\"";
        return false;
      }
      continue;
    }
    // This cannot be mistaken for an entry whose key is "end", because an entry line has two tabs.
    if (text == kEnd) {
      ended = true;
      continue;
    }
    const size_t tab1 = text.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : text.find('\t', tab1 + 1);
    UnsavedEntry entry;
    // Exactly two tabs are required. This test stands first because the substr calls below rely on
    // both positions being real.
    if (tab2 == std::string_view::npos || text.find('\t', tab2 + 1) != std::string_view::npos ||
        !Unescape(text.substr(0, tab1), entry.key) ||
        !DecodeValue(text.substr(tab1 + 1, tab2 - tab1 - 1), entry.base) ||
        !DecodeValue(text.substr(tab2 + 1), entry.value)) {
      why = "line " + std::to_string(line) + " is not a key, a base and a value";
      return false;
    }
    entries.push_back(std::move(entry));
  }
  if (!ended) {
    why = line == 0 ? "it is empty" : "it has no end line";
    return false;
  }
  return true;
}

}  // namespace platform::unsaved
