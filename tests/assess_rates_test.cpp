// AssessRates: the band edges, the rounding of the ratio before the score,
// the commentaries and every failure kind.

#include "assess_rates.h"

#include <gtest/gtest.h>

#include <string>

using maravel::AssessRates;
using maravel::EngineError;
using maravel::EnvironmentBand;
using maravel::ErrorInput;
using maravel::ErrorKind;
using maravel::NumberFormat;

namespace {

// US form, with the decimal separator first and the group separator second; the German and French
// formats below swap in a comma for the decimal point.
const NumberFormat Us{".", ","};

// One reading and its expected outcome: ratio is the four-place text of the rounded ratio, and
// scoreText is the display form, which has a leading space instead of a plus sign for scores of
// zero and above.
struct Row {
    const char *bill;
    const char *note;
    const char *ratio;
    EnvironmentBand band;
    const char *scoreText;
};

// The expected ratios fit the spread over the mean of the two rates: (4.75 - 3.2) / 3.975 =
// 0.38994, kept as 0.3899. The favorable band runs from 0.0629 to 0.9023 with both edges included,
// scoring 0 at each edge and 100 at 0.4826. Below it the band is inflationary and above it
// deflationary, and in both the score is at most zero.
const Row Rows[] = {
    {"7.92", "7.86", "-0.0076", EnvironmentBand::Inflationary, "-23"},
    {"6.34", "7.04", "0.1046", EnvironmentBand::FavorableRising, " 10"},
    {"3.2", "4.75", "0.3899", EnvironmentBand::FavorableRising, " 78"},
    {"1.58", "3.91", "0.8488", EnvironmentBand::FavorableFalling, " 13"},
    {"1.21", "4.219", "1.1085", EnvironmentBand::Deflationary, "-87"},
    {"1.6", "4.238", "0.9037", EnvironmentBand::Deflationary, "-1"},
    {"5", "5", "0.0000", EnvironmentBand::Inflationary, "-20"},
    {"0.77", "0.82", "0.0629", EnvironmentBand::FavorableRising, " 0"},   // exactly the lower bound
    {"1.08", "1.15", "0.0628", EnvironmentBand::Inflationary, " 0"},      // just below it
    {"2.61", "4.27", "0.4826", EnvironmentBand::FavorableRising, " 100"}, // exactly the peak
    {"0.59", "1.56", "0.9023", EnvironmentBand::FavorableFalling, " 0"},  // exactly the upper bound
    {"0.45", "1.19", "0.9024", EnvironmentBand::Deflationary, " 0"},      // just above it
    // The unrounded ratio 0.17834 would score 27.51; the rounded 0.1783 scores 27.
    {"4.29", "5.13", "0.1783", EnvironmentBand::FavorableRising, " 27"},
};

// Maps a band to its commentary constant. The two favorable bands share one text, so the default
// branch serves both.
std::string_view commentaryOf(EnvironmentBand band)
{
    switch (band) {
    case EnvironmentBand::Inflationary:
        return maravel::InflationaryCommentary;
    case EnvironmentBand::Deflationary:
        return maravel::DeflationaryCommentary;
    default:
        return maravel::FavorableCommentary;
    }
}

} // namespace

TEST(assess_rates_test, scores_the_band_edges)
{
    for (const Row &row : Rows) {
        // One loop covers every row, so the trace names the reading behind any failed expectation.
        SCOPED_TRACE(std::string(row.bill) + " / " + row.note);
        const auto result = AssessRates(row.bill, row.note, Us);
        EXPECT_EQ(result.ratio.toString(), row.ratio);
        EXPECT_EQ(result.band, row.band);
        EXPECT_EQ(result.scoreText, row.scoreText);
        // std::to_string writes no plus sign or space, so the leading space of scoreText is
        // dropped before comparing, while a minus sign is kept.
        EXPECT_EQ(std::to_string(result.score),
                  std::string(row.scoreText).substr(row.scoreText[0] == ' ' ? 1 : 0));
        // Compares pointers, not text: the result must point into the very commentary constant of
        // its band.
        EXPECT_EQ(result.commentary.data(), commentaryOf(row.band).data());
    }
}

TEST(assess_rates_test, rounds_rates_to_four_places_before_combining)
{
    // The note is read as an exact decimal, the bill through double: both
    // tie to even at the fourth place.
    EXPECT_EQ(AssessRates("3.20005", "4.75005", Us).ratio.toString(), "0.3899");
    // 3.20004 and 4.74996 round to 3.2000 and 4.7500, the same four-place rates as 3.2 and 4.75,
    // so the displayed scores must match.
    EXPECT_EQ(AssessRates("3.2", "4.75", Us).scoreText,
              AssessRates("3.20004", "4.74996", Us).scoreText);
    // Beyond what a double holds the two part: the bill's double is a tie.
    const std::string_view longTie = "0.123450000000000000001";
    // Read through double, longTie becomes the same double as 0.12345, a tie that goes to the even
    // 0.1234.
    EXPECT_EQ(AssessRates(longTie, "1", Us).ratio, AssessRates("0.1234", "1", Us).ratio);
    // Read as an exact decimal, the trailing 1 lifts the note just above the tie, so it rounds up
    // to 0.1235.
    EXPECT_EQ(AssessRates("1", longTie, Us).ratio, AssessRates("1", "0.1235", Us).ratio);
}

TEST(assess_rates_test, reads_the_regional_format)
{
    const NumberFormat german{",", "."};
    // Under the German format the comma is the decimal point; surrounding spaces, a plus sign and
    // a trailing zero leave the value unchanged.
    EXPECT_EQ(AssessRates("3,2", "4,75", german).scoreText, " 78");
    EXPECT_EQ(AssessRates(" 3,2 ", "+4,750", german).scoreText, " 78");
    // Copied from a spreadsheet with its line end, or typed with any space.
    EXPECT_EQ(AssessRates("3.2\n", "\t4.75\r\n", Us).scoreText, " 78");
    const NumberFormat french{",", "\u202f"};
    // Where the region groups with a narrow no-break space, a no-break space or a narrow no-break
    // space around the number is trimmed as white space.
    EXPECT_EQ(AssessRates("\u00a03,2\u202f", "4,75\n", french).scoreText, " 78");
    // A plain space and a no-break space both group thousands here, so each rate reads as 1000.
    // Equal rates give a ratio of 0 and the inflationary score -20.
    EXPECT_EQ(AssessRates("1 000", "1\u00a0000,0", french).scoreText, "-20");
}

TEST(assess_rates_test, fails_with_a_kind_and_a_plain_message)
{
    // input names the rate the error is about. It defaults to None for failures that belong to the
    // two rates together, such as the combining overflow.
    struct Failure {
        const char *bill;
        const char *note;
        ErrorKind kind;
        const char *message;
        ErrorInput input = ErrorInput::None;
    };
    // 400 digits, far past the fixed-point top of about 9.2e14.
    const std::string hugeBill(400, '9');
    // An exponent, as in 1e999, is not a number rather than an overflow, while 1000000000000000 is
    // just past the range. In the combining case the note minus the bill is 1844674407370954,
    // beyond the range although each rate fits. In the division cases the two rates sum to zero,
    // and -3.9 with 4 gives 7.9 / 0.05 = 158.
    const Failure failures[] = {
        {"", "4.75", ErrorKind::TypeMismatch, "The 90-day T-bill rate is empty.", ErrorInput::Bill},
        {"\r\n", "4.75", ErrorKind::TypeMismatch, "The 90-day T-bill rate is empty.",
         ErrorInput::Bill},
        {"3.2", "\u00a0\t", ErrorKind::TypeMismatch, "The 10-year Treasury rate is empty.",
         ErrorInput::Note},
        {"3.2", "4.\n75", ErrorKind::TypeMismatch, "The 10-year Treasury rate is not a number.",
         ErrorInput::Note},
        {"3.2", "abc", ErrorKind::TypeMismatch, "The 10-year Treasury rate is not a number.",
         ErrorInput::Note},
        {"3.2%", "4.75", ErrorKind::TypeMismatch, "The 90-day T-bill rate is not a number.",
         ErrorInput::Bill},
        {"3.2", "4.75%", ErrorKind::TypeMismatch, "The 10-year Treasury rate is not a number.",
         ErrorInput::Note},
        {"3.2", "4,75", ErrorKind::TypeMismatch, "The 10-year Treasury rate is not a number.",
         ErrorInput::Note},
        {"3.2", "1000000000000000", ErrorKind::Overflow, "The 10-year Treasury rate is too large.",
         ErrorInput::Note},
        {"1e999", "4", ErrorKind::TypeMismatch, "The 90-day T-bill rate is not a number.",
         ErrorInput::Bill},
        {hugeBill.c_str(), "4", ErrorKind::Overflow, "The 90-day T-bill rate is too large.",
         ErrorInput::Bill},
        {"-922337203685477", "922337203685477", ErrorKind::Overflow,
         "The two rates are too large to combine."},
        // Both wrong: the note is read first.
        {"abc", "", ErrorKind::TypeMismatch, "The 10-year Treasury rate is empty.",
         ErrorInput::Note},
        {"0", "0", ErrorKind::DivisionByZero, nullptr},
        {"-4.75", "4.75", ErrorKind::DivisionByZero, nullptr},
        // A sum of 0.0001 against a huge spread: the ratio leaves the range.
        {"-899999999999999.9999", "900000000000000", ErrorKind::Overflow, nullptr},
        // Negative rates: a ratio of 158 scores far below -32768.
        {"-3.9", "4", ErrorKind::Overflow, nullptr},
    };
    for (const Failure &f : failures) {
        // The trace is cut to 20 characters so the 400-digit bill does not flood it.
        SCOPED_TRACE(std::string(f.bill).substr(0, 20) + " / " + f.note);
        try {
            AssessRates(f.bill, f.note, Us);
            ADD_FAILURE() << "no error";
        } catch (const EngineError &error) {
            // The kind and the named input are checked on every case, the message only where one
            // is given.
            EXPECT_EQ(error.kind(), f.kind);
            EXPECT_EQ(error.input(), f.input);
            // A null message asks only for some plain sentence, so the text must be longer than 20
            // characters.
            if (f.message != nullptr)
                EXPECT_STREQ(error.what(), f.message);
            else
                EXPECT_GT(std::string(error.what()).size(), 20u);
        }
    }
}

TEST(assess_rates_test, accepts_negative_rates_within_range)
{
    // -0.1 and 4: ratio 2.1026, deflationary, score (0.9023 - 2.1026) / 0.23804 * 100.
    const auto result = AssessRates("-0.1", "4", Us);
    EXPECT_EQ(result.band, EnvironmentBand::Deflationary);
    EXPECT_EQ(result.scoreText, "-504");
}

TEST(assess_rates_test, commentaries_open_and_close_as_published)
{
    // Every commentary must end with this same closing sentence.
    const std::string caveat =
        "This is however only the 'Static' Maravel program and does not consider the level of "
        "the individual rates or their direction, two very important factors to the continuing "
        "health of the economy and very important factors affecting the stock market's direction.";
    struct Text {
        std::string_view text;
        const char *opening;
        std::size_t length;
    };
    for (const Text &t :
         {Text{maravel::InflationaryCommentary, "We are in an inflationary environment.", 745},
          Text{maravel::DeflationaryCommentary, "We are in a deflationary environment.", 937},
          Text{maravel::FavorableCommentary, "We are in a favorable environment.", 864}}) {
        EXPECT_TRUE(t.text.starts_with(t.opening)) << t.opening;
        EXPECT_TRUE(t.text.ends_with(caveat)) << t.opening;
        // A 5 percent tolerance lets small edits to the wording pass but fails on a lost or
        // doubled paragraph; for 745 it allows 707.75 to 782.25 characters.
        EXPECT_NEAR(static_cast<double>(t.text.size()), static_cast<double>(t.length),
                    t.length * 0.05);
        EXPECT_EQ(t.text.find('\n'), std::string_view::npos);
        // char may be signed, so a byte of a multibyte character falls below 0x20 and fails, just
        // as a tab or control character does.
        for (char c : t.text)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << t.opening;
    }
}
