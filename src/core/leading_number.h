// Reading numbers out of text boxes and writing them back.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The number a text begins with, as a 64-bit float: leading blanks are
// skipped, then an optional sign, digits, an optional decimal point with
// more digits, and an optional exponent. A text that does not begin with a
// number gives 0 ("x", "", "-", ".").
double leadingNumber(std::string_view text);

// The plain decimal text of a number, without a leading blank: "7", "25",
// "-3", "2.5". Whole numbers have no decimal point.
std::string numberText(double value);

}  // namespace velmora
