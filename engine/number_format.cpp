#include "number_format.h"

#include "engine_error.h"

#include <charconv>
#include <clocale>
#include <system_error>

namespace maravel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

[[noreturn]] void notANumber()
{
    throw EngineError(ErrorKind::TypeMismatch, "The text is not a number.");
}

bool consume(std::string_view &text, std::string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::size_t countDigits(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

} // namespace

NumberFormat NumberFormat::current()
{
    NumberFormat format;
    const std::lconv *conv = std::localeconv();
    if (conv != nullptr) {
        if (conv->decimal_point != nullptr && *conv->decimal_point != '\0')
            format.decimalSeparator = conv->decimal_point;
        format.groupSeparator = conv->thousands_sep != nullptr ? conv->thousands_sep : "";
    }
    return format;
}

DecimalText parseDecimalText(std::string_view text, const NumberFormat &format)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);

    DecimalText result;
    if (consume(text, "-"))
        result.negative = true;
    else
        consume(text, "+");

    // Integer part: plain digits, or a group of one to three digits followed
    // by groups of exactly three. The strict grouping is what turns "4.75"
    // under a decimal-comma format into an error instead of 475.
    std::size_t run = countDigits(text);
    result.integerDigits.assign(text.substr(0, run));
    text.remove_prefix(run);
    if (run >= 1 && run <= 3 && !format.groupSeparator.empty() &&
        text.starts_with(format.groupSeparator) &&
        !(format.groupSeparator == format.decimalSeparator)) {
        while (consume(text, format.groupSeparator)) {
            run = countDigits(text);
            if (run != 3)
                notANumber();
            result.integerDigits.append(text.substr(0, 3));
            text.remove_prefix(3);
        }
    }

    if (consume(text, format.decimalSeparator)) {
        run = countDigits(text);
        result.fractionDigits.assign(text.substr(0, run));
        text.remove_prefix(run);
    }

    if (!text.empty() || (result.integerDigits.empty() && result.fractionDigits.empty()))
        notANumber();
    return result;
}

double parseDouble(std::string_view text, const NumberFormat &format)
{
    const DecimalText decimal = parseDecimalText(text, format);
    std::string canonical;
    canonical.reserve(decimal.integerDigits.size() + decimal.fractionDigits.size() + 3);
    if (decimal.negative)
        canonical += '-';
    canonical += decimal.integerDigits.empty() ? std::string_view("0") : decimal.integerDigits;
    if (!decimal.fractionDigits.empty()) {
        canonical += '.';
        canonical += decimal.fractionDigits;
    }

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Tiny magnitudes underflow towards zero, which is what they are.
        if (decimal.integerDigits.find_first_not_of('0') == std::string::npos)
            return decimal.negative ? -0.0 : 0.0;
        throw EngineError(ErrorKind::Overflow, "The number is too large.");
    }
    if (error != std::errc() || end != canonical.data() + canonical.size())
        notANumber();
    return value;
}

} // namespace maravel
