#include "platform/FloatText.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// printf and strtof follow the C library's locale, which the game sets from the player's (a
// German one writes "2,5"): both run under the "C" locale here, for this thread only.
class CNumbers {
public:
  CNumbers() : previous_(uselocale(CLocale())) {}
  ~CNumbers() { uselocale(previous_); }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t previous_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal significand with `digits` digits and the power of ten of its first digit:
// value = significand * 10^(exponent - digits + 1).
struct Decimal {
  uint64_t significand;
  int digits;
  int exponent;
};

int DigitCount(uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// The decimal number as "C" text: its significand and exponent, as strtof and strtod read it.
std::string Text(const Decimal& d) {
  char text[40];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.significand),
                d.exponent - d.digits + 1);
  return text;
}

// The shortest significand that reads back as `value` (positive and finite); of several of that
// length, the nearest to it. For each length printf gives the nearest (it rounds exactly, ties to
// even); where that one just misses, next to a power of two (where the gaps between floats
// change), one of its two neighbours may still read back, and is then the one.
Decimal Shortest(float value) {
  for (int digits = 1;; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    uint64_t significand = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
      if (IsDigit(*p)) significand = significand * 10 + static_cast<uint64_t>(*p - '0');
    const int exponent = std::atoi(p + 1);

    for (const int64_t step : {0, -1, 1}) {
      Decimal d{significand + static_cast<uint64_t>(step), digits, exponent};
      if (const int n = DigitCount(d.significand); d.significand == 0 || n < digits) {
        continue;  // 10 - 1: a shorter length, already tried
      } else if (n > digits) {
        d.significand /= 10;  // 99 + 1: the same number with the exponent moved
        ++d.exponent;
      }
      if (std::strtof(Text(d).c_str(), nullptr) == value) return d;
    }
  }
}

}  // namespace

std::string FloatText::Format(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";

  CNumbers c;
  const Decimal d = Shortest(std::fabs(value));
  const std::string digits = std::to_string(d.significand);

  std::string scientific = digits.substr(0, 1);
  if (d.digits > 1) scientific += "." + digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  scientific += exponent;

  std::string fixed;
  if (d.exponent >= d.digits - 1) {
    // A whole number: to_chars writes its exact digits (as printf's %.0f does), not the
    // shortest ones padded with zeros; the length is the same.
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
    fixed = whole;
  } else if (d.exponent >= 0) {
    fixed = digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
            digits.substr(static_cast<size_t>(d.exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
  }
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::errc FloatText::Parse(std::string_view text, float& out) {
  // The "C" form only: strtof alone would also take spaces, a '+', hexadecimal and "nan".
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  size_t mantissa = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa;
  }
  if (mantissa == 0) return std::errc::invalid_argument;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t start = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j == start) return std::errc::invalid_argument;  // an exponent without digits
    i = j;
  }
  if (i != text.size()) return std::errc::invalid_argument;

  CNumbers c;
  const std::string copy(text);
  errno = 0;
  const float value = std::strtof(copy.c_str(), nullptr);
  // strtof also flags a result that lands among the subnormals; from_chars takes those, and is
  // out of range only where the value became zero or infinite.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return std::errc::result_out_of_range;
  out = value;
  return std::errc{};
}

}  // namespace platform
