/*
 * Tests leadingNumber, which reads the number a text begins with, and numberText, which writes it
 * back. leadingNumber skips leading blanks and then reads an optional sign, digits, an optional
 * point and fraction, and an optional exponent. It returns 0 when no digit follows. The cases show
 * that an incomplete exponent is dropped, hex is not read, and huge exponents give infinity or
 * zero. Long digit strings still round to the nearest double. numberText writes plain decimals
 * with no exponent that read back to the same double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "leading_number.h"

namespace velmora {
namespace {

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    double value;
  };
  // "- 5" gives 0 because a blank between sign and digit ends the number. "0x10" stops after its
  // 0.
  const Case cases[] = {
      {"", 0},         {"x", 0},        {"-", 0},          {"+", 0},         {".", 0},
      {"-.", 0},       {"x30", 0},      {" ", 0},          {"e5", 0},        {".e1", 0},
      {"7", 7},        {" 7", 7},       {"\t 7", 7},       {"30x", 30},      {"007", 7},
      {"2.", 2},       {".5", 0.5},     {"-.5", -0.5},     {"+4", 4},        {"-3", -3},
      {"16", 16},      {"2.5abc", 2.5}, {"1e3", 1000},     {"1E+2", 100},    {"25e-1", 2.5},
      {"2e", 2},       {"2e+", 2},      {"2ex", 2},        {"2e-x", 2},      {"- 5", 0},
      {"99", 99},      {"1.5.5", 1.5},  {"12 34", 12},     {"0x10", 0},      {"-0", 0},
      {"1e400", std::numeric_limits<double>::infinity()},  {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0},   {"0.00001e-400", 0},                {"0.001e310", 1e307},
  };
  // Comparison is exact, and since -0 == 0, a negative zero also passes as 0.
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Exponents and digit strings of any length: the sum of an exponent and the
// power of the first digit must neither overflow nor lose the sign.
TEST(LeadingNumber, HugeExponentsAndLongDigitStringsKeepTheirValue) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string zeros(1'000'000, '0');
  struct Case {
    std::string text;
    double value;
  };
  // These exponents exceed the 64-bit integer range, so adding the exponent to the digit count
  // must not wrap.
  const Case cases[] = {
      {"10e9223372036854775807", inf},
      {"-10e9223372036854775807", -inf},
      {"0.01e-9223372036854775808", 0},
      {"1e9223372036854775808", inf},
      {"1e-9223372036854775809", 0},
      {"1e99999999999999999999999999", inf},
      {"-1e-99999999999999999999999999", 0},
      {"0e99999999999999999999999999", 0},
      {"1e0000000000000000000000000002", 100},
      {"1e308", 1e308},
      {"2e308", inf},
      {"5e-324", 5e-324},
      {"2e-324", 0},
      {"0." + zeros + "1e1000010", 1e9},
      {"1" + zeros + "e-1000000", 1},
      {zeros + "25", 25},
      {"1" + zeros, inf},
      {"0." + zeros + "5", 0},
      {"12345678901234567890123456789", 12345678901234567890123456789.0},
      {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
  };
  // Cut to 40 characters so the million-digit cases keep failure messages short.
  for (const Case& c : cases)
    EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text.substr(0, 40) << '"';
  // Overflow keeps the sign and gives negative infinity.
  EXPECT_TRUE(std::signbit(leadingNumber("-10e9223372036854775807")));
  // Underflow of a negative value keeps the sign as negative zero.
  EXPECT_TRUE(std::signbit(leadingNumber("-0.01e-9223372036854775808")));
}

TEST(NumberText, WritesPlainDecimalsWithoutALeadingBlank) {
  struct Case {
    double value;
    const char* text;
  };
  // Negative zero is written "0", and integers stay in plain form up to 12 digits.
  const Case cases[] = {
      {7, "7"},       {25, "25"},      {1, "1"},       {50, "50"},       {100, "100"},
      {-3, "-3"},     {0, "0"},        {-0.0, "0"},    {2.5, "2.5"},     {0.1, "0.1"},
      {1e6, "1000000"}, {64, "64"},    {-2.25, "-2.25"}, {123456789012.0, "123456789012"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsBackAsTheSameNumber) {
  // Values such as 1/3 and 2.675 read back exactly only if enough digits are written.
  const double values[] = {0.1, 1.0 / 3.0, 2.675, 1e-7, 12345.678, -8.5, 4.0, 1e20};
  for (double v : values) EXPECT_EQ(leadingNumber(numberText(v)), v) << numberText(v);
}

}  // namespace
}  // namespace velmora
