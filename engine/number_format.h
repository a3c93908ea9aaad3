#pragma once

#include <string>
#include <string_view>

namespace maravel {

// How the user writes numbers. Separators are UTF-8 strings because some
// regions group digits with a no-break space.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// A number as the user typed it, split into its decimal digits.
struct DecimalText {
    bool negative = false;
    std::string integerDigits; // without group separators; may be empty (".5")
    std::string fractionDigits;
};

// The text without the white space around it: ASCII and Unicode spaces, tabs
// and line ends, as a copy from a spreadsheet cell or a web page brings them.
std::string_view trimWhiteSpace(std::string_view text);

// Accepts white space around, an optional sign, digits grouped in threes by
// the group separator (or not grouped at all), an optional decimal separator
// with its digits, and at least one digit. Where the group separator is a
// space of any kind, the plain, the no-break and the narrow no-break space
// all group digits, since users type whichever their keyboard gives them.
// Anything else is a TypeMismatch.
DecimalText parseDecimalText(std::string_view text, const NumberFormat &format);

// The text read as the nearest double; Overflow where it exceeds double's range.
double parseDouble(std::string_view text, const NumberFormat &format);

} // namespace maravel
