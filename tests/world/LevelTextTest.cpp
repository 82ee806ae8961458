/*
 * Checks how level text becomes a table of zones: which column fills which field, what ends a
 * line, which numbers are accepted, and which line and reason a refused text reports. Most tests
 * build rows of 22 columns with Row or RowWith and pass them through Import or ImportStreamed.
 * These turn a thrown LevelTextError into a value next to the zone numbers left in the table, so a
 * stopped import can be compared in both respects. The tests that touch process-wide state, the
 * numeric locale and ZoneManager::AllZone, restore or clear it when done.
 */
#include "world/LevelText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <istream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "world/ZoneManager.h"

namespace {

// A valid row: zone `number` from `start` to `end`, every other column 0.
std::string Row(int number, const std::string& start = "0", const std::string& end = "10") {
  // Three columns are written here and the loop adds columns 3 to 21, which makes 22, the fewest a
  // row may have.
  std::string row = std::to_string(number) + "," + start + "," + end;
  for (int column = 3; column < 22; ++column) row += ",0";
  return row;
}

// A row of zone `number` whose column `column` holds `field`, every other column a valid value.
std::string RowWith(std::size_t column, const std::string& field, int number = 1) {
  std::vector<std::string> fields(22, "0");
  fields[0] = std::to_string(number);
  // Set after the number, so a test of column 0 replaces it. Column 0 must not be given an empty
  // field: the loop below leaves out the comma while the row is still empty, so the row would come
  // out one field short.
  fields[column] = field;
  std::string row;
  for (const std::string& f : fields) row += (row.empty() ? "" : ",") + f;
  return row;
}

// The outcome of one import. Both members can be filled at once, because rows above a bad line
// stay in the table.
struct Imported {
  std::vector<int> numbers;  // in iteration order
  std::optional<LevelTextError> error;
};

Imported Import(std::string_view text, ZoneTable& table) {
  Imported result;
  try {
    ImportLevelText(text, table);
  } catch (const LevelTextError& e) {
    result.error = e;
  }
  // Read after the catch, so the numbers show what a failed import left behind as well as what a
  // complete one added.
  for (const ZoneInfo& zone : table) result.numbers.push_back(zone.zoneNumber);
  return result;
}

Imported Import(std::string_view text) {
  ZoneTable table;
  return Import(text, table);
}

// The same text read line by line from a stream, as the game reads level files.
Imported ImportStreamed(std::istream& in) {
  // Gives the same kind of result as Import, so one list of cases can check both ways of reading
  // against the same expectations.
  Imported result;
  ZoneTable table;
  try {
    ImportLevelText(in, table);
  } catch (const LevelTextError& e) {
    result.error = e;
  }
  for (const ZoneInfo& zone : table) result.numbers.push_back(zone.zoneNumber);
  return result;
}

Imported ImportStreamed(const std::string& text) {
  std::istringstream in(text);
  return ImportStreamed(in);
}

// Every int32 field by name, in column order (skipping the two floats).
std::array<int, 20> IntFields(const ZoneInfo& z) {
  // The order must follow the columns, since the test compares the array position by position:
  // after zoneNumber from column 0 comes bulletSpeed from column 3, and ring from column 21 is
  // last.
  return {z.zoneNumber, z.bulletSpeed, z.bulletDirection, z.crowIdle,          z.crowFly,
          z.coinGround, z.coinAir,     z.fireBallSpeed,   z.fireBallDirection, z.fireBall,
          z.floatTile,  z.airBullet,   z.tree,            z.hammerGround,      z.hammerAir,
          z.laserDown,  z.laserUp,     z.coinTree,        z.birdIdle,          z.ring};
}

TEST(LevelTextTest, EachColumnLandsInItsOwnFieldWithOrWithoutSurroundingSpace) {
  // Column c holds 100 + c, so a column read into the wrong field shows.
  for (const std::string pad : {"", " ", " \t"}) {
    // 101.5 and 102.25 have exact float values, so the fields can be compared with plain equality.
    std::string row = pad + "100" + pad + "," + pad + "101.5" + pad + "," + pad + "102.25" + pad;
    for (int column = 3; column < 22; ++column)
      row += "," + pad + std::to_string(100 + column) + pad;
    ZoneTable table;
    ImportLevelText(row, table);
    SCOPED_TRACE("pad '" + pad + "'");
    ASSERT_EQ(table.size(), 1u);
    // Column 0 is the zone number, so the row that holds 100 there is found under 100.
    const ZoneInfo& zone = *table.find(100);
    EXPECT_EQ(zone.xPosStartZone, 101.5f);
    EXPECT_EQ(zone.xPosEndZone, 102.25f);
    const std::array<int, 20> expected{100, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                       112, 113, 114, 115, 116, 117, 118, 119, 120, 121};
    EXPECT_EQ(IntFields(zone), expected);
  }
}

TEST(LevelTextTest, ZonesKeepRowOrderAndAreFoundByNumber) {
  ZoneTable table;
  // The rows are neither in ascending nor in descending number order, so a table that sorted its
  // zones would give a different list.
  const Imported result = Import(
      Row(3, "200", "300") + "\n" + Row(1, "0", "100") + "\n" + Row(2, "100", "200"), table);
  EXPECT_EQ(result.numbers, (std::vector<int>{3, 1, 2}));
  ASSERT_EQ(table.size(), 3u);
  ASSERT_NE(table.find(1), nullptr);
  EXPECT_EQ(table.find(1)->xPosEndZone, 100.0f);
  EXPECT_EQ(table.find(3)->xPosStartZone, 200.0f);
  EXPECT_EQ(table.find(4), nullptr);
  EXPECT_TRUE(table.contains(2));
  EXPECT_FALSE(table.contains(0));
}

TEST(LevelTextTest, LineEnds) {
  const std::string a = Row(1), b = Row(2), c = Row(3), d = Row(4);
  struct Case {
    std::string name, text;
    std::vector<int> numbers;
    int errorLine;  // 0: no error
  };
  const Case cases[] = {
      {"LF, final line end adds no row", a + "\n" + b + "\n", {1, 2}, 0},
      {"CR LF", a + "\r\n" + b + "\r\n", {1, 2}, 0},
      {"lone CR", a + "\r" + b + "\r", {1, 2}, 0},
      {"mixed, last line without end", a + "\n" + b + "\r\n" + c + "\r" + d, {1, 2, 3, 4}, 0},
      {"empty text", "", {}, 0},
      {"blank line in the middle", a + "\n\n" + b, {1}, 2},
      {"blank CR LF line in the middle", a + "\r\n\r\n" + b, {1}, 2},
      {"LF then CR is two line ends", a + "\n\r" + b, {1}, 2},
      {"two line ends at the end", a + "\n\n", {1}, 2},
      {"only a line end", "\r\n", {}, 1},
  };
  for (const Case& t : cases) {
    for (const bool streamed : {false, true}) {
      SCOPED_TRACE(t.name + (streamed ? ", from a stream" : ""));
      const Imported result = streamed ? ImportStreamed(t.text) : Import(t.text);
      EXPECT_EQ(result.numbers, t.numbers);
      // Lines are counted from 1, which leaves 0 free to mean that no error was thrown.
      EXPECT_EQ(result.error ? result.error->line : 0, t.errorLine);
      if (result.error) {
        EXPECT_EQ(result.error->reason, "empty line");
      }
    }
  }
}

// A stream that never ends, like a device file given as a level.
class EndlessZeros : public std::streambuf {
protected:
  // Offers the same buffer again at each refill and never reports the end of the stream. The
  // buffer holds no line end either, so a reader that waited for one without a limit would not
  // return.
  int_type underflow() override {
    setg(buffer_, buffer_, buffer_ + sizeof buffer_);
    return traits_type::to_int_type('0');
  }

private:
  char buffer_[4096] = {};
};

TEST(LevelTextTest, ATextAboveTheSizeLimitIsRefusedWhole) {
  std::string text;
  // Grows just past the limit with valid rows under distinct numbers, so neither a bad field nor a
  // repeated zone can be the cause of the refusal.
  for (int n = 1; text.size() <= kMaxLevelTextBytes; ++n) text += Row(n) + "\n";
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "from a stream" : "from memory");
    const Imported result = streamed ? ImportStreamed(text) : Import(text);
    // No row is kept although the first ones are valid: unlike a bad line, excess size leaves the
    // table empty, from a stream too.
    EXPECT_TRUE(result.numbers.empty());
    ASSERT_TRUE(result.error);
    EXPECT_THAT(result.error->reason, ::testing::HasSubstr("larger than 4194304 bytes"));
  }

  EndlessZeros zeros;
  std::istream endless(&zeros);
  const Imported result = ImportStreamed(endless);
  ASSERT_TRUE(result.error);
  // No line end ever came, so the limit is reached while still on the first line.
  EXPECT_EQ(result.error->line, 1);
  EXPECT_THAT(result.error->reason, ::testing::HasSubstr("larger than"));
}

TEST(LevelTextTest, FieldsAndNumbers) {
  struct Case {
    std::size_t column;
    std::string field;
    std::optional<double> value;  // the value read, or nothing when the row fails
    std::string reason;           // the reason when it fails
  };
  // The integer columns accept both ends of the int32 range, and 2147483648 is one too many. For
  // the positions, 1e6 is still accepted and 1000001 is not. 1e30 fits a float and fails for the
  // level length, while 1e99 does not fit and gets the out-of-range reason instead.
  const Case cases[] = {
      {3, "+5", 5, ""},
      {3, "-5", -5, ""},
      {3, "007", 7, ""},
      {21, "2147483647", 2147483647, ""},
      {0, "-2147483648", -2147483648.0, ""},
      {3, "1.5", {}, "column 3 (bulletSpeed): not an integer: '1.5'"},
      {4, "1e3", {}, "column 4 (bulletDirection): not an integer: '1e3'"},
      {5, "1 2", {}, "column 5 (crowIdle): not an integer: '1 2'"},
      {6, "0x10", {}, "column 6 (crowFly): not an integer: '0x10'"},
      {7, "+-1", {}, "column 7 (coinGround): not an integer: '+-1'"},
      {21, "", {}, "column 21 (ring): not an integer: ''"},
      {0, "two", {}, "column 0 (zoneNumber): not an integer: 'two'"},
      {8, "2147483648", {}, "column 8 (coinAir): integer out of range: '2147483648'"},
      {1, "-1.5e2", -150, ""},
      {1, "+2E-1", 0.2f, ""},
      {2, "1e+3", 1000, ""},
      {2, ".5", 0.5, ""},
      {2, "5.", 5, ""},
      {1, "1e", {}, "column 1 (xPosStartZone): not a number: '1e'"},
      {1, ".", {}, "column 1 (xPosStartZone): not a number: '.'"},
      {1, "e5", {}, "column 1 (xPosStartZone): not a number: 'e5'"},
      {2, "inf", {}, "column 2 (xPosEndZone): not a number: 'inf'"},
      {2, "1.5.0", {}, "column 2 (xPosEndZone): not a number: '1.5.0'"},
      {2, "", {}, "column 2 (xPosEndZone): not a number: ''"},
      {2, "1e99", {}, "column 2 (xPosEndZone): number out of range: '1e99'"},
      // A zone out of any run's reach: a level that could never be won.
      {2, "1e6", 1e6, ""},
      {1, "-1e6", -1e6, ""},
      {2, "1e30", {}, "column 2 (xPosEndZone): beyond the longest level (1000000 either way): '1e30'"},
      {2, "1000001", {}, "column 2 (xPosEndZone): beyond the longest level (1000000 either way): '1000001'"},
      {1, "-2e6", {}, "column 1 (xPosStartZone): beyond the longest level (1000000 either way): '-2e6'"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE("column " + std::to_string(t.column) + " '" + t.field + "'");
    ZoneTable table;
    const Imported result = Import(RowWith(t.column, t.field), table);
    if (t.value) {
      ASSERT_FALSE(result.error) << result.error->what();
      // Taken as the first zone and not looked up by number, because a case for column 0 changes
      // the number itself.
      const ZoneInfo& zone = *table.begin();
      // Columns 1 and 2 are floats and have to be picked out before kZoneIntColumns is used, as it
      // has no int member for them. Double holds each int32 and each float exactly, so widening
      // loses nothing: 0.2f read back still equals 0.2f.
      const double read = t.column == 1   ? static_cast<double>(zone.xPosStartZone)
                          : t.column == 2 ? static_cast<double>(zone.xPosEndZone)
                                          : static_cast<double>(zone.*kZoneIntColumns[t.column]);
      EXPECT_EQ(read, *t.value);
    } else {
      ASSERT_TRUE(result.error);
      EXPECT_EQ(result.error->reason, t.reason);
      EXPECT_TRUE(result.numbers.empty());
    }
  }
}

TEST(LevelTextTest, FieldCount) {
  struct Case {
    std::string row;
    std::string reason;  // empty: the row is read
  };
  // Fields past the 22nd are ignored, whatever they hold. Cutting a row at its last comma leaves
  // 21 fields and fails. A single space is a line with one field, so it gets the field count
  // reason and not "empty line".
  const Case cases[] = {
      {Row(1) + ",extra,,x", ""},
      {Row(1) + ",", ""},
      {"1,2,3,4,5,6,7", "expected at least 22 fields, found 7"},
      {Row(1).substr(0, Row(1).rfind(',')), "expected at least 22 fields, found 21"},
      {" ", "expected at least 22 fields, found 1"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.row);
    const Imported result = Import(t.row);
    EXPECT_EQ(result.error ? result.error->reason : "", t.reason);
    EXPECT_EQ(result.numbers.size(), t.reason.empty() ? 1u : 0u);
  }
}

TEST(LevelTextTest, FirstBadLineStopsTheImportKeepingTheRowsAbove) {
  // Zone 3's row fails at its last column, after the others were read: none of it may be added,
  // and zone 4 after it is never read.
  ZoneTable table;
  const Imported bad =
      Import(Row(1) + "\n" + Row(2) + "\n" + RowWith(21, "x", 3) + "\n" + Row(4), table);
  EXPECT_EQ(bad.numbers, (std::vector<int>{1, 2}));
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->line, 3);
  EXPECT_FALSE(table.contains(3));
  // what() puts the line number in front of the reason; the reason alone does not carry it.
  EXPECT_STREQ(bad.error->what(), "line 3: column 21 (ring): not an integer: 'x'");

  // A repeated zone number fails the second row; the first keeps its values.
  const Imported twice =
      Import(Row(1, "0", "10") + "\n" + Row(2) + "\n" + Row(1, "50", "60") + "\n" + Row(4), table);
  EXPECT_EQ(twice.numbers, (std::vector<int>{1, 2}));
  ASSERT_TRUE(twice.error);
  EXPECT_EQ(twice.error->line, 3);
  EXPECT_EQ(twice.error->reason, "zone number 1 appears twice");
  EXPECT_EQ(table.find(1)->xPosStartZone, 0.0f);
}

TEST(LevelTextTest, ImportReplacesThePreviousZones) {
  // One table serves all three imports, so a zone that survived from an earlier one would show up.
  ZoneTable table;
  ImportLevelText(Row(1) + "\n" + Row(2) + "\n" + Row(3), table);
  EXPECT_EQ(Import(Row(7), table).numbers, (std::vector<int>{7}));
  EXPECT_FALSE(table.contains(1));
  // Even an import that fails on its first line leaves nothing of the earlier one.
  EXPECT_TRUE(Import("bad", table).numbers.empty());
  EXPECT_FALSE(table.contains(7));
}

TEST(LevelTextTest, NumberConventionsForFloatColumns) {
  struct Case {
    std::string decimalPoint, groupSeparator, field;
    std::optional<float> value;  // nothing: not a number
  };
  // Separators are dropped before the value is formed: "-1'0e1" is read as -10e1, which is -100.
  // The size of a group is not checked, so with '.' as separator "12.5" becomes 125.
  const Case cases[] = {
      {".", "", "1234.5", 1234.5f},
      {".", "", "1'234", {}},
      {".", "'", "123'456.25", 123456.25f},
      {".", "'", "-1'0e1", -100.0f},
      {".", "'", "'1", {}},       // a separator only between digits
      {".", "'", "1'", {}},
      {".", "'", "1''0", {}},
      {".", "'", "1.2'5", {}},    // not in the fraction
      {".", "'", "1e1'0", {}},    // nor in the exponent
      // A comma cannot reach a number (it ends the field), so a comma-decimal locale has no
      // decimal point here, and its '.' groups digits.
      {",", ".", "1.000", 1000.0f},
      {",", ".", "12.5", 125.0f},
      {",", "\u202f", "1\u202f000", 1000.0f},  // a separator of more than one byte
      {",", "\u202f", "1\u202f", {}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE("point '" + t.decimalPoint + "' group '" + t.groupSeparator + "' field '" +
                 t.field + "'");
    ZoneTable table;
    std::optional<LevelTextError> error;
    try {
      // The decimal point and separator are passed in explicitly, so these cases give the same
      // result under whatever locale the tests run.
      ImportLevelText(RowWith(1, t.field), table, t.decimalPoint, t.groupSeparator);
    } catch (const LevelTextError& e) {
      error = e;
    }
    if (t.value) {
      ASSERT_FALSE(error) << error->what();
      EXPECT_EQ(table.find(1)->xPosStartZone, *t.value);
    } else {
      EXPECT_TRUE(error);
    }
  }
}

// Sets LC_NUMERIC for one test and puts the old one back.
class NumericLocale {
public:
  // A null name only asks for the current locale. The answer is copied into a string because a
  // later setlocale call may overwrite the buffer it points to.
  explicit NumericLocale(const char* name) : old_(std::setlocale(LC_NUMERIC, nullptr)) {
    // When the name is not installed, setlocale returns null and changes nothing, so the caller
    // can skip this locale and try another.
    ok_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~NumericLocale() { std::setlocale(LC_NUMERIC, old_.c_str()); }
  bool ok() const { return ok_; }

private:
  std::string old_;
  bool ok_ = false;
};

TEST(LevelTextTest, FloatColumnsFollowTheCurrentLocale) {
  // The first installed locale with a usable separator decides the test, and the loop returns
  // there. Some names appear in two spellings because systems differ in how they list them. On
  // each continue or return the destructor of NumericLocale restores the old locale.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "en_US.UTF-8", "en_US.utf8", "fr_FR.UTF-8",
                           "de_CH.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"}) {
    NumericLocale locale(name);
    if (!locale.ok()) continue;
    // Copied into strings, since the structure localeconv returns may be overwritten by later
    // locale calls.
    const std::string point = std::localeconv()->decimal_point;
    const std::string group = std::localeconv()->thousands_sep;
    if (group.empty() || group == ",") continue;  // no separator that can appear in a field
    SCOPED_TRACE(name);
    // A decimal comma would end the field, so only the grouped integer can be tested there:
    // "1.000" gives 1000. With a decimal point the field gets a fraction too, as in "1'000.5",
    // which gives 1000.5.
    const bool hasPoint = point != ",";
    ZoneTable table;
    ImportLevelText(RowWith(1, "1" + group + "000" + (hasPoint ? point + "5" : "")), table);
    EXPECT_EQ(table.find(1)->xPosStartZone, hasPoint ? 1000.5f : 1000.0f);
    return;
  }
  GTEST_SKIP() << "no installed locale groups digits with a character other than ','";
}

TEST(ZoneManagerTest, LastZoneIsTheOneNumberedAsTheCount) {
  struct Case {
    std::string text;
    std::optional<float> lastEnd;  // nothing: no last zone
  };
  // Three zones in the order 2, 3, 1 make zone 3 the last one, with its end at 30, although zone 1
  // stands in the last row. Zones 1 and 5 are two in number, so zone 2 is looked for and not
  // found.
  const Case cases[] = {
      {Row(2, "10", "20") + "\n" + Row(3, "20", "30") + "\n" + Row(1, "0", "10"), 30.0f},
      {"", {}},
      {Row(1, "0", "10") + "\n" + Row(5, "10", "20"), {}},  // a gap: no zone 2
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.text);
    ImportLevelText(t.text, ZoneManager::AllZone);
    const ZoneInfo* last = ZoneManager::LastZone();
    EXPECT_EQ(last ? std::optional<float>(last->xPosEndZone) : std::nullopt, t.lastEnd);
  }
  // AllZone is static, so zones left here would still be there for the next test in this process.
  ZoneManager::AllZone.clear();
}

}  // namespace
