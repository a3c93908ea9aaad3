#include "fixed_point.h"

#include "engine_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace maravel {

namespace {

[[noreturn]] void outOfRange()
{
    throw EngineError(ErrorKind::Overflow,
                      "The number is outside the range of four-place decimals.");
}

// Appends one decimal digit to a magnitude, failing beyond 2^63 (the largest
// magnitude, which only a negative value may have).
void appendDigit(std::uint64_t &magnitude, char digit)
{
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;
    const auto d = static_cast<std::uint64_t>(digit - '0');
    if (magnitude > (limit - d) / 10)
        outOfRange();
    magnitude = magnitude * 10 + d;
}

} // namespace

FixedPoint4 FixedPoint4::fromText(std::string_view text, const NumberFormat &format)
{
    return fromDecimal(parseDecimalText(text, format));
}

FixedPoint4 FixedPoint4::fromDecimal(const DecimalText &decimal)
{
    std::uint64_t magnitude = 0;
    for (char c : decimal.integerDigits)
        appendDigit(magnitude, c);
    const std::string_view fraction = decimal.fractionDigits;
    for (std::size_t i = 0; i < 4; ++i)
        appendDigit(magnitude, i < fraction.size() ? fraction[i] : '0');

    if (fraction.size() > 4) {
        const char next = fraction[4];
        const bool beyondHalf = fraction.find_first_not_of('0', 5) != std::string_view::npos;
        if (next > '5' || (next == '5' && (beyondHalf || magnitude % 2 == 1)))
            ++magnitude; // at most 2^63 + 1: the range checks below catch it
    }

    constexpr std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
    if (decimal.negative) {
        if (magnitude > maxPositive + 1)
            outOfRange();
        return FixedPoint4(magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                                        : -static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > maxPositive)
        outOfRange();
    return FixedPoint4(static_cast<std::int64_t>(magnitude));
}

FixedPoint4 FixedPoint4::fromDouble(double value)
{
    if (!(std::fabs(value) < 1e15))
        outOfRange();
    // Far below half a ten-thousandth: zero, and no long run of zeros to write.
    if (std::fabs(value) < 1e-5)
        return FixedPoint4();

    // Away from a tie the product alone decides, which spares the decimal
    // conversion below for nearly every value.
    if (std::fabs(value) < 1e7) {
        const double scaled = value * static_cast<double>(Scale);
        const double fraction = scaled - std::floor(scaled);
        if (std::fabs(fraction - 0.5) > 1e-3)
            return FixedPoint4(static_cast<std::int64_t>(std::nearbyint(scaled)));
    }

    // Round the shortest decimal that reads back as this double: that is the
    // number the user typed, so a typed tie such as 0.00015 (stored a hair
    // below) still rounds to even, as it would from the text.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        outOfRange();
    return fromDecimal(parseDecimalText(std::string_view(buffer, end - buffer), {".", ""}));
}

double FixedPoint4::toDouble() const noexcept
{
    return static_cast<double>(m_raw) / static_cast<double>(Scale);
}

std::string FixedPoint4::toString() const
{
    const bool negative = m_raw < 0;
    std::uint64_t magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(m_raw)
                                       : static_cast<std::uint64_t>(m_raw);
    std::string fraction(4, '0');
    for (int i = 3; i >= 0; --i) {
        fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    return (negative ? "-" : "") + std::to_string(magnitude) + "." + fraction;
}

FixedPoint4 operator+(FixedPoint4 a, FixedPoint4 b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.m_raw, b.m_raw, &sum))
        throw EngineError(ErrorKind::Overflow,
                          "The sum is outside the range of four-place decimals.");
    return FixedPoint4(sum);
}

FixedPoint4 operator-(FixedPoint4 a, FixedPoint4 b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.m_raw, b.m_raw, &difference))
        throw EngineError(ErrorKind::Overflow,
                          "The difference is outside the range of four-place decimals.");
    return FixedPoint4(difference);
}

} // namespace maravel
