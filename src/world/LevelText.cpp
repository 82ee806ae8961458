#include "world/LevelText.h"

#include <charconv>
#include <cmath>
#include <clocale>
#include <istream>
#include <streambuf>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/FloatText.h"

namespace {

// Splits off the next line and moves `rest` past its line end (LF, CR LF or a lone CR).
std::string_view NextLine(std::string_view& rest) {
  const std::size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    std::string_view line = rest;
    rest = {};
    return line;
  }
  std::string_view line = rest.substr(0, end);
  const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
  rest.remove_prefix(end + (crlf ? 2 : 1));
  return line;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

struct NumberConventions {
  std::string_view decimalPoint;
  std::string_view groupSeparator;
};

enum class ParseResult { Ok, NotANumber, OutOfRange };

// Optional sign, decimal digits; white space around them is allowed.
ParseResult ParseInt(std::string_view field, int& out) {
  std::string_view s = Trim(field);
  const bool hasSign = s.starts_with('+') || s.starts_with('-');
  const std::string_view digits = hasSign ? s.substr(1) : s;
  if (digits.empty()) return ParseResult::NotANumber;
  for (char c : digits)
    if (!IsDigit(c)) return ParseResult::NotANumber;
  if (s.starts_with('+')) s = digits;  // from_chars takes '-' but not '+'
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  (void)end;
  return ec == std::errc{} ? ParseResult::Ok : ParseResult::OutOfRange;
}

// Optional sign, digits with an optional decimal point and fraction, an optional exponent; white
// space around them is allowed, and group separators between digits before the decimal point.
// The text is checked against these conventions here and handed over in the "C" form to
// FloatText, which is locale-independent.
ParseResult ParseFloat(std::string_view field, const NumberConventions& conventions, float& out) {
  std::string_view s = Trim(field);
  std::string plain;
  plain.reserve(s.size());
  std::size_t i = 0;
  auto digitAt = [&](std::size_t at) { return at < s.size() && IsDigit(s[at]); };
  auto takeDigits = [&] {
    const std::size_t start = i;
    while (digitAt(i)) plain += s[i++];
    return i - start;
  };

  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') plain += '-';
    ++i;
  }
  std::size_t mantissaDigits = 0;
  const std::string_view group = conventions.groupSeparator;
  for (;;) {
    mantissaDigits += takeDigits();
    const bool separatorFollows = mantissaDigits > 0 && !group.empty() &&
                                  s.substr(i).starts_with(group) && digitAt(i + group.size());
    if (!separatorFollows) break;
    i += group.size();
  }
  const std::string_view point = conventions.decimalPoint;
  if (!point.empty() && s.substr(i).starts_with(point)) {
    i += point.size();
    plain += '.';
    mantissaDigits += takeDigits();
  }
  if (mantissaDigits == 0) return ParseResult::NotANumber;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += s[i++];
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    if (takeDigits() == 0) return ParseResult::NotANumber;
  }
  if (i != s.size()) return ParseResult::NotANumber;

  return platform::FloatText::Parse(plain, out) == std::errc{} ? ParseResult::Ok : ParseResult::OutOfRange;
}

// Reads one row into `zone`; the reason it is bad, or nothing when it is good.
std::optional<std::string> ParseRow(std::string_view line, const NumberConventions& conventions,
                                    ZoneInfo& zone) {
  if (line.empty()) return "empty line";

  std::array<std::string_view, kZoneColumnCount> fields;
  std::size_t count = 0;
  for (std::string_view rest = line;;) {
    const std::size_t comma = rest.find(',');
    if (count < kZoneColumnCount) fields[count] = rest.substr(0, comma);
    ++count;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count < kZoneColumnCount)
    return "expected at least " + std::to_string(kZoneColumnCount) + " fields, found " +
           std::to_string(count);

  for (std::size_t column = 0; column < kZoneColumnCount; ++column) {
    const std::string_view field = fields[column];
    int ZoneInfo::*const member = kZoneIntColumns[column];
    float& floatValue = column == 1 ? zone.xPosStartZone : zone.xPosEndZone;
    const ParseResult result = member ? ParseInt(field, zone.*member)
                                      : ParseFloat(field, conventions, floatValue);
    if (result == ParseResult::Ok && !member && !(std::fabs(floatValue) <= kMaxLevelLength))
      return "column " + std::to_string(column) + " (" + std::string(kZoneColumnNames[column]) +
             "): beyond the longest level (" + std::to_string(static_cast<long>(kMaxLevelLength)) +
             " either way): '" + std::string(field) + "'";
    if (result == ParseResult::Ok) continue;
    const char* problem = result == ParseResult::OutOfRange
                              ? (member ? "integer out of range" : "number out of range")
                              : (member ? "not an integer" : "not a number");
    return "column " + std::to_string(column) + " (" + std::string(kZoneColumnNames[column]) +
           "): " + problem + ": '" + std::string(field) + "'";
  }
  return std::nullopt;
}

}  // namespace

LevelTextError::LevelTextError(int line, std::string reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason),
      line(line),
      reason(std::move(reason)) {}

namespace {

// Adds the rows of a level text one line at a time.
class RowReader {
public:
  RowReader(ZoneTable& table, NumberConventions conventions)
      : table_(table), conventions_(conventions) {
    table_.clear();
  }

  void Add(std::string_view line) {
    ++lineNumber_;
    ZoneInfo zone;
    if (auto reason = ParseRow(line, conventions_, zone)) throw LevelTextError(lineNumber_, *reason);
    if (!table_.insert(zone))
      throw LevelTextError(lineNumber_,
                           "zone number " + std::to_string(zone.zoneNumber) + " appears twice");
  }

  [[noreturn]] void RefuseTooLarge() {
    table_.clear();
    throw LevelTextError(lineNumber_ + 1, "the level text is larger than " +
                                              std::to_string(kMaxLevelTextBytes) +
                                              " bytes; it is not read");
  }

private:
  ZoneTable& table_;
  NumberConventions conventions_;
  int lineNumber_ = 0;
};

// Copied at once: the strings localeconv() points to may change with the next locale call.
struct LocaleConventions {
  LocaleConventions() {
    const std::lconv* c = std::localeconv();
    decimalPoint = c->decimal_point;
    groupSeparator = c->thousands_sep;
  }
  std::string decimalPoint, groupSeparator;
};

}  // namespace

void ImportLevelText(std::string_view text, ZoneTable& table, std::string_view decimalPoint,
                     std::string_view groupSeparator) {
  // Fields are split at commas before any number is read, so a locale whose decimal point or
  // group separator is a comma never sees one inside a number.
  RowReader rows(table, {decimalPoint, groupSeparator});
  if (text.size() > kMaxLevelTextBytes) rows.RefuseTooLarge();
  for (std::string_view rest = text; !rest.empty();) rows.Add(NextLine(rest));
}

void ImportLevelText(std::string_view text, ZoneTable& table) {
  const LocaleConventions locale;
  ImportLevelText(text, table, locale.decimalPoint, locale.groupSeparator);
}

void ImportLevelText(std::istream& in, ZoneTable& table) {
  const LocaleConventions locale;
  RowReader rows(table, {locale.decimalPoint, locale.groupSeparator});
  std::streambuf* source = in.rdbuf();
  if (!source) return;
  std::string line;
  std::size_t total = 0;
  bool lineOpen = false;  // characters (or nothing yet) of a line not ended so far
  using Traits = std::char_traits<char>;
  for (int c = source->sbumpc(); c != Traits::eof(); c = source->sbumpc()) {
    if (++total > kMaxLevelTextBytes) rows.RefuseTooLarge();
    if (c == '\n' || c == '\r') {
      // CR LF is one line end: the LF after a CR is taken with it.
      if (c == '\r' && source->sgetc() == '\n') {
        source->sbumpc();
        ++total;
      }
      rows.Add(line);
      line.clear();
      lineOpen = false;
      continue;
    }
    line += static_cast<char>(c);
    lineOpen = true;
  }
  if (lineOpen) rows.Add(line);  // a last line without a line end
}
