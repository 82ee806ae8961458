// Any bytes as a level text: the importer must end with zones or a LevelTextError, never a
// crash, and reading the text line by line from a stream (as the game reads level files) must
// give exactly what reading it from memory gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "world/LevelText.h"
#include "world/ZoneTable.h"

namespace {

struct Result {
  std::vector<int> numbers;
  std::optional<int> errorLine;
};

template <class Import>
Result Run(Import import) {
  Result result;
  ZoneTable table;
  try {
    import(table);
  } catch (const LevelTextError& e) {
    result.errorLine = e.line;
  }
  for (const ZoneInfo& zone : table) result.numbers.push_back(zone.zoneNumber);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The fuzzer runs in the "C" locale: a point and no group separator.
  const Result fromMemory = Run([&](ZoneTable& t) { ImportLevelText(text, t, ".", ""); });
  const Result fromStream = Run([&](ZoneTable& t) {
    std::istringstream in{std::string(text)};
    ImportLevelText(in, t);
  });
  if (fromMemory.numbers != fromStream.numbers || fromMemory.errorLine != fromStream.errorLine) std::abort();
  return 0;
}
