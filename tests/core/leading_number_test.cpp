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
  for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, WritesPlainDecimalsWithoutALeadingBlank) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {7, "7"},       {25, "25"},      {1, "1"},       {50, "50"},       {100, "100"},
      {-3, "-3"},     {0, "0"},        {-0.0, "0"},    {2.5, "2.5"},     {0.1, "0.1"},
      {1e6, "1000000"}, {64, "64"},    {-2.25, "-2.25"}, {123456789012.0, "123456789012"},
  };
  for (const Case& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsBackAsTheSameNumber) {
  const double values[] = {0.1, 1.0 / 3.0, 2.675, 1e-7, 12345.678, -8.5, 4.0, 1e20};
  for (double v : values) EXPECT_EQ(leadingNumber(numberText(v)), v) << numberText(v);
}

}  // namespace
}  // namespace velmora
