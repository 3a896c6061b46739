#include "leading_number.h"

#include <charconv>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are read up to this size and held there: the power of ten of a
// text's first digit is bounded by the text's length, which is far smaller,
// so a held exponent gives the same infinity or zero as the true one.
constexpr std::int64_t kExponentHeld = 1'000'000'000'000'000;

// Beyond these powers of ten of the first significant digit a double is
// infinite or zero whatever the digits (the largest double is about 1.8e308,
// the smallest above zero about 4.9e-324).
constexpr std::int64_t kPowerAboveInfinity = 400;
constexpr std::int64_t kPowerBelowZero = -400;

}  // namespace

// The number is read in four steps:
//  1. Skip blanks, take the sign, then the digits before and after the
//     decimal point; no digit at all means no number (0).
//  2. Take the exponent, if an 'e' is followed by digits, held at
//     kExponentHeld so that no sum below can overflow.
//  3. Work out the power of ten of the first non-zero digit plus the
//     exponent: far above 308 is infinity, far below -324 is zero.
//  4. Otherwise read "0.<significant digits>e<power + 1>" with from_chars,
//     which rounds correctly for any number of digits.
// Traps: exponents of 19 or more digits overflow a 64-bit sum; a text of
// many leading zeros moves the power far from the exponent; from_chars
// leaves its result untouched when the value is out of range.
double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const auto signedValue = [negative](double v) { return negative ? -v : v; };

  const std::size_t intStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && fracDigits.empty()) return 0.0;  // "", "x", "-", "." begin with no number

  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    for (; j < text.size() && isDigit(text[j]); ++j)  // no digit: no exponent
      exponent = exponent >= kExponentHeld / 10 ? kExponentHeld : exponent * 10 + (text[j] - '0');
    if (negativeExponent) exponent = -exponent;
  }

  // The significant digits: from the first non-zero digit, trailing zeros off.
  std::string digits;
  digits.reserve(intDigits.size() + fracDigits.size());
  digits.append(intDigits).append(fracDigits);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return signedValue(0.0);
  digits.erase(digits.find_last_not_of('0') + 1);
  const std::int64_t power = static_cast<std::int64_t>(intDigits.size()) - 1 -
                             static_cast<std::int64_t>(first) + exponent;
  if (power > kPowerAboveInfinity) return signedValue(std::numeric_limits<double>::infinity());
  if (power < kPowerBelowZero) return signedValue(0.0);

  // from_chars reads the C locale's form whatever locale the program runs in.
  const std::string number = "0." + digits.substr(first) + "e" + std::to_string(power + 1);
  double value = 0.0;
  const auto result =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range)
    value = power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return signedValue(value);
}

std::string numberText(double value) {
  if (value == 0.0) return "0";  // also -0
  char buffer[400];
  // Fixed notation, shortest form that reads back as the same number: whole
  // numbers come out without a decimal point.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) {
    const auto general = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, general.ptr);
  }
  return std::string(buffer, result.ptr);
}

}  // namespace velmora
