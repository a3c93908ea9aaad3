/*
 * Reads numbers as users type them under a chosen decimal and group separator. trimWhiteSpace
 * strips ASCII and Unicode white space from both ends. parseDecimalText then takes a sign, integer
 * digits (plain, or strictly grouped in threes) and a fraction, and throws a TypeMismatch
 * EngineError on anything left over. parseDouble rebuilds those digits as a plain "-ddd.ddd"
 * string so that std::from_chars, which ignores locale, can convert them. GroupSeparators works
 * out, once per call, which texts may stand between digit groups.
 */
#include "number_format.h"

#include "engine_error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <system_error>

namespace maravel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Every character Unicode counts as white space, in UTF-8.
constexpr std::string_view WhiteSpace[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
};

// The spaces that group digits wherever the region groups them with a space.
constexpr std::string_view SpaceGroupSeparators[] = {" ", "\u00a0", "\u202f"};

bool isWhiteSpace(std::string_view text)
{
    return std::ranges::find(WhiteSpace, text) != std::end(WhiteSpace);
}

bool isAsciiWhiteSpace(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Most texts start and end with a digit: one byte settles it, and only a
// byte beyond ASCII needs the table.
std::size_t whiteSpaceAtFront(std::string_view text)
{
    if (text.empty())
        return 0;
    // A byte below 0x80 is a whole character in UTF-8, so the ASCII test decides alone; a lead
    // byte of a multi-byte sequence is matched against the table by prefix.
    if (const auto c = static_cast<unsigned char>(text.front()); c < 0x80)
        return isAsciiWhiteSpace(c) ? 1 : 0;
    for (std::string_view space : WhiteSpace)
        if (text.starts_with(space))
            return space.size();
    return 0;
}

std::size_t whiteSpaceAtBack(std::string_view text)
{
    if (text.empty())
        return 0;
    if (const auto c = static_cast<unsigned char>(text.back()); c < 0x80)
        return isAsciiWhiteSpace(c) ? 1 : 0;
    for (std::string_view space : WhiteSpace)
        if (text.ends_with(space))
            return space.size();
    return 0;
}

[[noreturn]] void notANumber()
{
    throw EngineError(ErrorKind::TypeMismatch, "The text is not a number.");
}

bool consume(std::string_view &text, std::string_view prefix)
{
    // An empty prefix counts as not consumed, so a format with an empty decimal separator never
    // takes a fraction.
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

// The texts that may stand between two groups of digits under a format.
class GroupSeparators {
public:
    explicit GroupSeparators(const NumberFormat &format)
    {
        const std::string_view own = format.groupSeparator;
        // With no separator, or one equal to the decimal separator, the list stays empty: digits
        // are read ungrouped and the decimal separator keeps its meaning.
        if (own.empty() || own == format.decimalSeparator)
            return;
        m_separators[m_count++] = own;
        // Only a white-space separator brings in the other space kinds, each skipped when it
        // equals the own or the decimal separator, so the four slots never overflow or hold
        // duplicates.
        if (!isWhiteSpace(own))
            return;
        for (std::string_view space : SpaceGroupSeparators)
            if (space != own && space != format.decimalSeparator)
                m_separators[m_count++] = space;
    }

    // Takes the first listed separator that prefixes the text, and at most one per call.
    bool consumeOne(std::string_view &text) const
    {
        for (std::size_t i = 0; i < m_count; ++i)
            if (consume(text, m_separators[i]))
                return true;
        return false;
    }

private:
    std::array<std::string_view, 1 + std::size(SpaceGroupSeparators)> m_separators{};
    std::size_t m_count = 0;
};

} // namespace

std::string_view trimWhiteSpace(std::string_view text)
{
    // Each call removes one character, multi-byte spaces whole, so the loops run until a non-space
    // is at each end.
    while (const std::size_t n = whiteSpaceAtFront(text))
        text.remove_prefix(n);
    while (const std::size_t n = whiteSpaceAtBack(text))
        text.remove_suffix(n);
    return text;
}

DecimalText parseDecimalText(std::string_view text, const NumberFormat &format)
{
    text = trimWhiteSpace(text);

    DecimalText result;
    // At most one sign is taken, "-" before "+", so "+-5" keeps "-5" and fails at the final check.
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
    // With the decimal separator next, the integer part ends here and grouping is not tried.
    const bool decimalNext =
        !format.decimalSeparator.empty() && text.starts_with(format.decimalSeparator);
    // Grouping starts only after a first run of one to three digits: "12,345,678" reads 12, then
    // 345 and 678, while "1234,567" leaves ",567" unread and fails at the end.
    if (run >= 1 && run <= 3 && !text.empty() && !decimalNext) {
        const GroupSeparators groups(format);
        while (groups.consumeOne(text)) {
            run = countDigits(text);
            // A group after a separator must be exactly three digits: "1,23" and "1,2345" fail
            // here.
            if (run != 3)
                notANumber();
            result.integerDigits.append(text.substr(0, 3));
            text.remove_prefix(3);
        }
    }

    // The fraction may have no digits, so "5." reads as 5.
    if (consume(text, format.decimalSeparator)) {
        run = countDigits(text);
        result.fractionDigits.assign(text.substr(0, run));
        text.remove_prefix(run);
    }

    // Leftover text, or no digit on either side (".", "-", or a text of only white space), is not
    // a number.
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
    // An empty integer part becomes "0", so ".5" is converted as "0.5", always with the '.' that
    // from_chars expects, whatever the user's format.
    canonical += decimal.integerDigits.empty() ? std::string_view("0") : decimal.integerDigits;
    if (!decimal.fractionDigits.empty()) {
        canonical += '.';
        canonical += decimal.fractionDigits;
    }

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // from_chars reports out of range for both overflow and underflow; an integer part of only
    // zeros, or none, means a magnitude below one, so the error can only be underflow and yields a
    // zero with the sign.
    if (error == std::errc::result_out_of_range) {
        // Tiny magnitudes underflow towards zero, which is what they are.
        if (decimal.integerDigits.find_first_not_of('0') == std::string::npos)
            return decimal.negative ? -0.0 : 0.0;
        throw EngineError(ErrorKind::Overflow, "The number is too large.");
    }
    // The whole canonical string must be read; any other error or unread character is reported as
    // not a number.
    if (error != std::errc() || end != canonical.data() + canonical.size())
        notANumber();
    return value;
}

} // namespace maravel
