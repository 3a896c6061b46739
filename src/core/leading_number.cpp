#include "leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace velmora {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The number proper, without its sign: digits, '.', digits, exponent.
  const std::size_t start = i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;  // "", "x", "-", "." begin with no number
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {  // an exponent only with digits
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }

  // from_chars reads the C locale's form whatever locale the program runs in.
  const std::string_view number = text.substr(start, i - start);
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: infinity when the first non-zero
    // digit's power of ten plus the exponent is above 0, else 0.
    std::size_t k = 0;
    long long intDigits = 0;
    while (k < number.size() && isDigit(number[k])) ++k, ++intDigits;
    long long power = 0;
    bool found = false;
    long long intIndex = 0, fracIndex = 0;
    bool fraction = false;
    for (k = 0; k < number.size() && number[k] != 'e' && number[k] != 'E'; ++k) {
      if (number[k] == '.') {
        fraction = true;
        continue;
      }
      const long long p = fraction ? -(++fracIndex) : intDigits - 1 - intIndex++;
      if (number[k] != '0' && !found) {
        power = p;
        found = true;
      }
    }
    long long exponent = 0;
    if (k < number.size()) {
      const char* e = number.data() + k + 1;
      if (*e == '+') ++e;
      long long parsed = 0;
      const auto er = std::from_chars(e, number.data() + number.size(), parsed);
      exponent = er.ec == std::errc::result_out_of_range ? (*e == '-' ? -(1LL << 40) : (1LL << 40)) : parsed;
    }
    value = (found && power + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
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
