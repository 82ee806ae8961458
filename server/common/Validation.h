#pragma once
// Whole numbers from JSON and from query strings, refused unless they are exactly that: no
// fractions, no text, nothing negative, nothing past the bound.
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace server {

// The largest score a run may claim: far above any level's, far below what overflows anywhere.
inline constexpr int64_t kMaxScore = 100'000'000;

inline std::optional<int64_t> WholeNumber(const nlohmann::json& object, const char* field,
                                          int64_t max = std::numeric_limits<int32_t>::max()) {
  const auto it = object.find(field);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const uint64_t v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(max)) return std::nullopt;
    return static_cast<int64_t>(v);
  }
  const int64_t v = it->get<int64_t>();
  if (v < 0 || v > max) return std::nullopt;
  return v;
}

inline std::optional<int64_t> WholeNumberText(std::string_view text, int64_t max) {
  int64_t v = 0;
  if (text.empty() || text.size() > 18) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (error != std::errc() || end != text.data() + text.size() || v < 0 || v > max) return std::nullopt;
  return v;
}

}  // namespace server
