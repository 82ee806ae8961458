// Any text as a stored date-time (the gift slots' unlock timers): it is read as an instant or
// refused, and an instant read writes back to a text that reads as the same instant.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = platform::DateTime::FromBinaryText(text);
  if (!read) return 0;
  const auto again = platform::DateTime::FromBinaryText(read->ToBinaryText());
  if (!again || *again != *read) std::abort();
  const platform::DateTime::Local local = read->ToLocal();
  if (local.month < 1 || local.month > 12 || local.day < 1 || local.day > 31) std::abort();
  return 0;
}
