#pragma once

#include "number_format.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace maravel {

// A decimal with four places: a signed 64-bit count of ten-thousandths.
// Every conversion into it rounds to the fourth place with ties to even;
// sums and differences are exact or fail with Overflow.
class FixedPoint4 {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr FixedPoint4() noexcept = default;

    static constexpr FixedPoint4 fromRaw(std::int64_t raw) noexcept { return FixedPoint4(raw); }
    // Reads the text as an exact decimal, never through binary floating point.
    static FixedPoint4 fromText(std::string_view text, const NumberFormat &format = {});
    // The same for digits already read, for readers with rules of their own.
    static FixedPoint4 fromDecimal(const DecimalText &decimal);
    static FixedPoint4 fromDouble(double value);

    constexpr std::int64_t raw() const noexcept { return m_raw; }
    double toDouble() const noexcept;
    std::string toString() const; // "0.3899", "-12.0000"

    friend FixedPoint4 operator+(FixedPoint4 a, FixedPoint4 b);
    friend FixedPoint4 operator-(FixedPoint4 a, FixedPoint4 b);
    friend constexpr auto operator<=>(FixedPoint4, FixedPoint4) noexcept = default;

private:
    constexpr explicit FixedPoint4(std::int64_t raw) noexcept : m_raw(raw) {}

    std::int64_t m_raw = 0;
};

} // namespace maravel
