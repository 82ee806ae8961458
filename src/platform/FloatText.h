#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Floating-point numbers as text, the same on every platform and in every locale:
//   Format  the shortest text that reads back as the same float, in the "C" form, exactly as
//           std::to_chars(float) writes it (fixed or scientific, whichever is shorter; fixed on
//           a tie): 0.1, 2.5, 100, 1e+10, -nan, inf.
//   Parse   reads a whole text of the "C" form ([-]digits[.digits][(e|E)[+|-]digits], or a
//           fraction alone: .5) as std::from_chars(float) does, and answers as it does:
//           std::errc{} with the value, invalid_argument, or result_out_of_range (out untouched).
// Written here because the browser build's C++ library has no floating-point to_chars or
// from_chars; the desktop uses the same code, so both give the same text.
class FloatText {
public:
  static std::string Format(float value);
  static std::errc Parse(std::string_view text, float& out);
};

}  // namespace platform
