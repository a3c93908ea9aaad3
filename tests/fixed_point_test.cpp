// FixedPoint4 and number reading: exact decimals, ties to even, the range,
// and the regional number forms.

#include "assess_rates.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

using maravel::EngineError;
using maravel::ErrorKind;
using maravel::FixedPoint4;
using maravel::NumberFormat;

static_assert(std::is_trivially_copyable_v<FixedPoint4>);
static_assert(!std::is_convertible_v<double, FixedPoint4>);
static_assert(!std::is_convertible_v<FixedPoint4, double>);

namespace {

const NumberFormat Us{".", ","};
// Decimal comma with dot grouping.
const NumberFormat German{",", "."};
const NumberFormat French{",", "\u202f"}; // narrow no-break space

// Runs the call and returns the kind of the EngineError it throws. If nothing is thrown, it
// records a failure and returns TypeMismatch; other exception types pass through to the test.
ErrorKind kindOf(auto &&call)
{
    try {
        call();
    } catch (const EngineError &error) {
        return error.kind();
    }
    ADD_FAILURE() << "no EngineError thrown";
    return ErrorKind::TypeMismatch;
}

} // namespace

TEST(fixed_point_test, reads_text_exactly_with_ties_to_even)
{
    struct Case {
        const char *text;
        std::int64_t raw;
    };
    // raw is the value times 10000 after rounding to four places. A fifth digit of exactly 5 with
    // nothing after it is a tie that goes to the even neighbour, so 0.00015 and 0.00025 both give
    // 2, while any later nonzero digit, as in 0.000050001, rounds up. 922337203685477.5807 is the
    // int64 maximum over 10000, the top of the range.
    const Case cases[] = {
        {"4.75", 47500},
        {"0.3899", 3899},
        {"-7.86", -78600},
        {"+3.2", 32000},
        {" 5 ", 50000},
        {".5", 5000},
        {"4.", 40000},
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.00025", 2},
        {"0.000050001", 1},
        {"-0.00015", -2},
        {"1.23456", 12346},
        {"0.000049999", 0},
        {"00012.5", 125000},
        {"1,234.5", 12345000},
        {"1,234,567", 12345670000},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        // A tie that rounds down stays in range.
        {"922337203685477.58065", std::numeric_limits<std::int64_t>::max() - 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FixedPoint4::fromText(c.text, Us).raw(), c.raw) << c.text;
}

TEST(fixed_point_test, converts_doubles_with_ties_to_even)
{
    // Doubles are rounded at the fourth place with ties to even. 0.03125 is exactly representable,
    // a true tie that goes to 312, and the cases expect 0.00015 and -0.00025 to act as ties too.
    EXPECT_EQ(FixedPoint4::fromDouble(0.3899).raw(), 3899);
    EXPECT_EQ(FixedPoint4::fromDouble(0.178343949).raw(), 1783);
    EXPECT_EQ(FixedPoint4::fromDouble(0.00005).raw(), 0);
    EXPECT_EQ(FixedPoint4::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(FixedPoint4::fromDouble(0.03125).raw(), 312); // an exact binary tie
    EXPECT_EQ(FixedPoint4::fromDouble(2.00005).raw(), 20000);
    EXPECT_EQ(FixedPoint4::fromDouble(-0.00025).raw(), -2);
    EXPECT_EQ(FixedPoint4::fromDouble(-7.92).raw(), -79200);
}

TEST(fixed_point_test, out_of_range_is_overflow)
{
    // One tick past either end fails. So does 0.58075 after the top, because it is a tie whose odd
    // last place 7 rounds up to 5808, past the maximum.
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("922337203685477.5808"); }), ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("922337203685477.58075"); }), ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("-922337203685477.5809"); }), ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("99999999999999999999999"); }),
              ErrorKind::Overflow);
    // Values too large for the range, infinity and NaN all count as overflow, not as type errors.
    EXPECT_EQ(kindOf([] { FixedPoint4::fromDouble(1e15); }), ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { FixedPoint4::fromDouble(std::numeric_limits<double>::infinity()); }),
              ErrorKind::Overflow);
    EXPECT_EQ(kindOf([] { FixedPoint4::fromDouble(std::numeric_limits<double>::quiet_NaN()); }),
              ErrorKind::Overflow);

    // fromRaw builds the int64 limits directly. Stepping one tick beyond either limit must throw
    // instead of wrapping, while stepping down from the maximum and back up returns to it.
    const FixedPoint4 max = FixedPoint4::fromRaw(std::numeric_limits<std::int64_t>::max());
    const FixedPoint4 min = FixedPoint4::fromRaw(std::numeric_limits<std::int64_t>::min());
    const FixedPoint4 tick = FixedPoint4::fromRaw(1);
    EXPECT_EQ(kindOf([&] { (void)(max + tick); }), ErrorKind::Overflow);
    EXPECT_EQ(kindOf([&] { (void)(min - tick); }), ErrorKind::Overflow);
    EXPECT_EQ((max - tick + tick).raw(), max.raw());
}

TEST(fixed_point_test, writes_four_places)
{
    // Always four places, with the leading zero and the minus sign kept between -1 and 0, so -76
    // becomes -0.0076.
    EXPECT_EQ(FixedPoint4::fromRaw(3899).toString(), "0.3899");
    EXPECT_EQ(FixedPoint4::fromRaw(-76).toString(), "-0.0076");
    EXPECT_EQ(FixedPoint4::fromRaw(1580000).toString(), "158.0000");
    // The minimum's magnitude is one more than the int64 maximum, and its text must still come out
    // whole.
    EXPECT_EQ(FixedPoint4::fromRaw(std::numeric_limits<std::int64_t>::min()).toString(),
              "-922337203685477.5808");
    EXPECT_DOUBLE_EQ(FixedPoint4::fromRaw(-76).toDouble(), -0.0076);
}

TEST(fixed_point_test, rejects_what_is_not_a_number)
{
    // Both readers refuse the same inputs: units and currency signs, exponents, hex, inf, doubled
    // or detached signs, digits split by a space, a bare point, and group commas that do not leave
    // groups of exactly three after the first.
    for (const char *text : {"", "   ", "4.75%", "abc", "4.7.5", "1e3", "$4", "+-4", "- 4", "4 5",
                             ",5", "1,23", "1,2345", "1234,567", "12,34.5", "0x10", "inf", "."}) {
        EXPECT_EQ(kindOf([&] { FixedPoint4::fromText(text, Us); }), ErrorKind::TypeMismatch)
            << '"' << text << '"';
        EXPECT_EQ(kindOf([&] { maravel::parseDouble(text, Us); }), ErrorKind::TypeMismatch)
            << '"' << text << '"';
    }
}

TEST(fixed_point_test, follows_the_regional_separators)
{
    // The format decides both separators: under German, 1.234,5 is 1234.5, raw 12345000.
    EXPECT_EQ(FixedPoint4::fromText("4,75", German).raw(), 47500);
    EXPECT_EQ(FixedPoint4::fromText("1.234,5", German).raw(), 12345000);
    EXPECT_EQ(FixedPoint4::fromText("1\u202f234,5", French).raw(), 12345000);
    EXPECT_DOUBLE_EQ(maravel::parseDouble("3,2", German), 3.2);
    // Under a decimal comma the dot groups thousands, so "4.75" must not become 475.
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("4.75", German); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(kindOf([] { maravel::parseDouble("4.75", German); }), ErrorKind::TypeMismatch);
    // The US format does not take a decimal comma either.
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("4,75", Us); }), ErrorKind::TypeMismatch);
}

TEST(fixed_point_test, accepts_white_space_around_the_number)
{
    // As copied from a spreadsheet cell, a web page or a word processor.
    for (const char *text : {"3.2\n", "3.2\r\n", "\t3.2\t", " \u00a03.2\u202f", "\u30003.2\u2009",
                             "\v\f3.2\u0085\u2028", "\n+3.2\n"}) {
        // Unicode white space around the number is trimmed on both readers, including no-break,
        // narrow no-break, ideographic and thin spaces, NEL and the line separator.
        EXPECT_EQ(FixedPoint4::fromText(text, Us).raw(), 32000) << '"' << text << '"';
        EXPECT_DOUBLE_EQ(maravel::parseDouble(text, Us), 3.2) << '"' << text << '"';
    }
    EXPECT_EQ(FixedPoint4::fromText("\n3,2\u00a0", French).raw(), 32000);
    // White space never stands inside the number, and a zero-width space is
    // no white space.
    for (const char *text : {"3 .2", "3.\n2", "3\u00a0.2", "-\n3.2", "3\t2", "1\u00a0234", "1 234",
                             "3.2\u200b", "\ufeff3.2", "\u00a0", "\r\n"}) {
        EXPECT_EQ(kindOf([&] { FixedPoint4::fromText(text, Us); }), ErrorKind::TypeMismatch)
            << '"' << text << '"';
        EXPECT_EQ(kindOf([&] { maravel::parseDouble(text, Us); }), ErrorKind::TypeMismatch)
            << '"' << text << '"';
    }
}

TEST(fixed_point_test, any_space_groups_digits_where_the_region_groups_with_a_space)
{
    const NumberFormat noBreak{",", "\u00a0"};
    const NumberFormat plain{",", " "};
    struct Case {
        const char *text;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"1\u202f234,5", 12345000},   {"1\u00a0234,5", 12345000},        {"1 234,5", 12345000},
        {"12 345 678", 123456780000}, {"\u00a0-1 234\u00a0", -12340000}, {"1234,5", 12345000},
    };
    // Each format whose group separator is some space accepts any of the three spaces there:
    // narrow no-break, no-break or plain. The ungrouped 1234,5 also passes, and white space around
    // the sign is trimmed.
    for (const NumberFormat &format : {French, noBreak, plain}) {
        for (const Case &c : cases)
            EXPECT_EQ(FixedPoint4::fromText(c.text, format).raw(), c.raw)
                << '"' << c.text << "\" under \"" << format.groupSeparator << '"';
        // Groups of exactly three, one space between them.
        for (const char *text : {"12 34", "1 2345", "1  234", "1 23,5", "1 234 56", "1 ,5",
                                 "1,234 5", "1.234,5", "1\u2009234"}) {
            // A thin space is trimmed at the ends but never groups digits, and a dot is neither
            // separator under these formats. A group cut short before the decimal comma fails too.
            EXPECT_EQ(kindOf([&] { FixedPoint4::fromText(text, format); }), ErrorKind::TypeMismatch)
                << '"' << text << "\" under \"" << format.groupSeparator << '"';
        }
    }
    EXPECT_DOUBLE_EQ(maravel::parseDouble("1 234,5", French), 1234.5);
    // A region that groups with a dot keeps the spaces out.
    EXPECT_EQ(kindOf([] { FixedPoint4::fromText("1 234,5", German); }), ErrorKind::TypeMismatch);
}

TEST(fixed_point_test, parses_doubles_to_nearest)
{
    EXPECT_DOUBLE_EQ(maravel::parseDouble("4.29", Us), 4.29);
    EXPECT_DOUBLE_EQ(maravel::parseDouble("-3.9", Us), -3.9);
    // A value too small for a double becomes 0.0 without an error, while 400 nines overflow.
    EXPECT_EQ(maravel::parseDouble("0." + std::string(400, '0') + "1", Us), 0.0);
    EXPECT_EQ(kindOf([] { maravel::parseDouble(std::string(400, '9'), Us); }), ErrorKind::Overflow);
}

TEST(fixed_point_test, round_trips_and_ties_across_a_range)
{
    // Steps of 7 reach odd and even raw values of both signs between -200 and 200.
    for (std::int64_t raw = -2000000; raw <= 2000000; raw += 7) {
        const FixedPoint4 value = FixedPoint4::fromRaw(raw);
        // Both the text form and the double form must come back to the same raw value.
        ASSERT_EQ(FixedPoint4::fromText(value.toString()).raw(), raw);
        ASSERT_EQ(FixedPoint4::fromDouble(value.toDouble()).raw(), raw);
        // The decimal halfway above: to even on both paths.
        const std::string tie = value.toString() + "5";
        const std::int64_t up = raw < 0 ? raw - 1 : raw + 1;
        const std::int64_t even = (raw % 2 == 0) ? raw : up;
        ASSERT_EQ(FixedPoint4::fromText(tie).raw(), even) << tie;
        // The double path must land on the same even value as the exact decimal path.
        ASSERT_EQ(FixedPoint4::fromDouble(std::stod(tie)).raw(), even) << tie;
    }
}
