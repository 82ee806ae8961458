/*
 * Holds FloatText to the standard library's to_chars and from_chars. Format must give the same
 * characters for edge values, powers of two and random floats; Parse must give the same bits for
 * text it accepts, but is stricter about what it accepts. The last tests join the two in a round
 * trip and run them under a locale with a decimal comma.
 */
#include "platform/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The desktop's C++ library has floating-point to_chars and from_chars: FloatText, which the
// browser build uses in their place, must give exactly what they give.
std::string Expected(float value) {
  // to_chars writes no closing null, so the string is cut at the end pointer. The shortest form of
  // a float needs far fewer than 64 characters.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc{});
  return std::string(buffer, end);
}

void ExpectSameText(float value) {
  // The bits name the input exactly, since its text is what is in doubt. ASSERT leaves this helper
  // only, so a caller's loop goes on to its next value.
  ASSERT_EQ(platform::FloatText::Format(value), Expected(value)) << "bits 0x" << std::hex << std::bit_cast<uint32_t>(value);
}

TEST(FloatTextTest, FormatsEdgeValuesAsToChars) {
  // Without a format, to_chars takes the shorter of plain and exponent form, and plain on a tie:
  // 1000 stays "1000", while 1e7 becomes "1e+07".
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 0.5f, 2.5f, 10.0f, 100.0f, 1000.0f, 1e7f, 1e10f, 123456.0f,
                          1234567.0f, 12345678.0f, 16777216.0f, 3941736192.0f, 1e20f, 1e-5f, 0.001f, 0.0001f, 3.14159265f, 45.6f, -31.25f,
                          std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()};
  for (const float v : values) ExpectSameText(v);
}

TEST(FloatTextTest, FormatsEveryPowerOfTwoAndRandomFloatsAsToChars) {
  // Powers of two are where the gaps between floats change, and printf's rounding alone misses.
  for (int e = -149; e <= 127; ++e) {
    ExpectSameText(std::ldexp(1.0f, e));
    // Below a power of two the floats lie twice as close as above it: next to 1.0 the steps are
    // 2^-24 down and 2^-23 up. The neighbour below is therefore tried too.
    ExpectSameText(std::nextafter(std::ldexp(1.0f, e), 0.0f));
  }
  std::mt19937 random(12);
  for (int i = 0; i < 200000; ++i) {
    // The cast matters because mt19937's result type may be wider than 32 bits, and bit_cast needs
    // equal sizes.
    const float v = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(v)) ExpectSameText(v);
  }
  // Level positions: multiples of a hundredth up to a long level's length.
  for (int i = -10000; i <= 100000; i += 7) ExpectSameText(static_cast<float>(i) / 100.0f);
}

TEST(FloatTextTest, ParsesAsFromChars) {
  struct Case {
    const char* text;
    std::errc result;
  };
  // Parse must use up the whole text: from_chars would read the 1 of "1 ", "1,5" or "1e" and
  // report success. 1e-40 still fits as a subnormal, 1e-50 is below the smallest one, and "0e500"
  // is simply zero.
  const Case cases[] = {
      {"0", {}},        {"-0", {}},         {"2.5", {}},        {"-31.25", {}},      {"1e10", {}},
      {"1E-5", {}},     {"1e+3", {}},       {".5", {}},         {"5.", {}},          {"0.1", {}},
      {"3.4028235e38", {}}, {"1e-40", {}},  {"0e500", {}},
      {"1e-50", std::errc::result_out_of_range},
      {"1e39", std::errc::result_out_of_range},                 {"-1e39", std::errc::result_out_of_range},
      {"", std::errc::invalid_argument},   {"-", std::errc::invalid_argument},   {".", std::errc::invalid_argument},
      {"abc", std::errc::invalid_argument}, {"+1", std::errc::invalid_argument}, {"1e", std::errc::invalid_argument},
      {" 1", std::errc::invalid_argument},  {"1 ", std::errc::invalid_argument},  {"nan", std::errc::invalid_argument},
      {"0x10", std::errc::invalid_argument}, {"1,5", std::errc::invalid_argument},
  };
  for (const Case& c : cases) {
    float ours = 7.0f;
    EXPECT_EQ(platform::FloatText::Parse(c.text, ours), c.result) << c.text;
    if (c.result == std::errc{}) {
      float theirs = 0;
      const std::string text = c.text;
      std::from_chars(text.data(), text.data() + text.size(), theirs);
      // Bits are compared because == would take -0 for 0.
      EXPECT_EQ(std::bit_cast<uint32_t>(ours), std::bit_cast<uint32_t>(theirs)) << c.text;
    } else {
      EXPECT_EQ(ours, 7.0f) << c.text << ": a failed parse leaves the value as it was";
    }
  }
}

TEST(FloatTextTest, ReadsBackWhatItWrites) {
  std::mt19937 random(5);
  for (int i = 0; i < 20000; ++i) {
    const float v = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (!std::isfinite(v)) continue;
    float back = 0;
    ASSERT_EQ(platform::FloatText::Parse(platform::FloatText::Format(v), back), std::errc{});
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v));
  }
}

TEST(FloatTextTest, IgnoresThePlayersLocale) {
  // The game takes the player's locale for its texts; a German one writes "2,5" through printf.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  float back = 0;
  const std::errc parsed = platform::FloatText::Parse("2.5", back);
  const std::string text = platform::FloatText::Format(2.5f);
  // The old locale is back before anything is checked, so the German one covers just the two calls
  // under test.
  std::setlocale(LC_ALL, before.c_str());
  EXPECT_EQ(text, "2.5");
  EXPECT_EQ(parsed, std::errc{});
  EXPECT_EQ(back, 2.5f);
}

}  // namespace
