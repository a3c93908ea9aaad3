#include "assess_rates.h"

#include <cmath>
#include <limits>

namespace maravel {

namespace {

// The bounds and the peak of the favourable range take part in comparisons
// and differences as four-place decimals; the divisors stay doubles.
constexpr FixedPoint4 Lower = FixedPoint4::fromRaw(629);  // 0.06288
constexpr FixedPoint4 Peak = FixedPoint4::fromRaw(4826);  // 0.48259
constexpr FixedPoint4 Upper = FixedPoint4::fromRaw(9023); // 0.90229
constexpr double InflationaryDivisor = 0.3113;
constexpr double FavorableDivisor = 0.4197;
constexpr double DeflationaryDivisor = 0.23804;
constexpr double Scale = 100.0;

bool isBlank(std::string_view text)
{
    return trimWhiteSpace(text).empty();
}

// Reads one rate, naming it in the error so the user knows which box to fix.
template <typename Read>
auto readRate(ErrorInput input, std::string_view name, std::string_view text, Read read)
{
    try {
        return read();
    } catch (const EngineError &error) {
        std::string message(name);
        if (error.kind() != ErrorKind::TypeMismatch)
            message += " is too large.";
        else if (isBlank(text))
            message += " is empty.";
        else
            message += " is not a number.";
        throw EngineError(error.kind(), message, input);
    }
}

std::int16_t scoreOf(FixedPoint4 difference, double divisor)
{
    const double scaled = difference.toDouble() / divisor * Scale;
    const double score = std::isfinite(scaled) ? std::nearbyint(scaled) : scaled;
    if (!(score >= std::numeric_limits<std::int16_t>::min() &&
          score <= std::numeric_limits<std::int16_t>::max()))
        throw EngineError(ErrorKind::Overflow,
                          "The Maravel value is out of range for these rates; "
                          "the program is not designed for negative interest rates.");
    return static_cast<std::int16_t>(score);
}

std::string scoreTextOf(std::int16_t score)
{
    return score < 0 ? std::to_string(score) : " " + std::to_string(score);
}

} // namespace

// The note is read as an exact decimal and the bill through double because
// that is how the index is defined, and the published scores follow it. The
// two readings part only where the bill has more digits than a double holds:
// "0.123450000000000000001" becomes the double 0.12345, a tie that goes to
// 0.1234, where the exact reading gives 0.1235. The month records' rates
// have at most three decimals, where the two agree, so they are read exactly.
RateAssessment AssessRates(std::string_view billText, std::string_view noteText,
                           const NumberFormat &format)
{
    const FixedPoint4 note = readRate(ErrorInput::Note, "The 10-year Treasury rate", noteText,
                                      [&] { return FixedPoint4::fromText(noteText, format); });
    const FixedPoint4 bill = readRate(ErrorInput::Bill, "The 90-day T-bill rate", billText, [&] {
        return FixedPoint4::fromDouble(parseDouble(billText, format));
    });
    return AssessRates(bill, note);
}

RateAssessment AssessRates(FixedPoint4 bill, FixedPoint4 note)
{
    FixedPoint4 spread;
    FixedPoint4 sum;
    try {
        spread = note - bill;
        sum = note + bill;
    } catch (const EngineError &) {
        throw EngineError(ErrorKind::Overflow, "The two rates are too large to combine.");
    }
    if (sum.raw() == 0)
        throw EngineError(ErrorKind::DivisionByZero,
                          "The two rates cancel each other out, so their spread ratio "
                          "cannot be formed.");

    const double mean = sum.toDouble() / 2;
    const double raw = spread.toDouble() / mean;

    RateAssessment result;
    result.bill = bill;
    result.note = note;
    try {
        result.ratio = FixedPoint4::fromDouble(raw);
    } catch (const EngineError &) {
        throw EngineError(ErrorKind::Overflow, "The two rates nearly cancel each other out, so "
                                               "their spread ratio is too large.");
    }

    const FixedPoint4 ratio = result.ratio;
    if (ratio < Lower) {
        result.band = EnvironmentBand::Inflationary;
        result.score = scoreOf(ratio - Lower, InflationaryDivisor);
        result.commentary = InflationaryCommentary;
    } else if (ratio > Upper) {
        result.band = EnvironmentBand::Deflationary;
        result.score = scoreOf(Upper - ratio, DeflationaryDivisor);
        result.commentary = DeflationaryCommentary;
    } else if (ratio <= Peak) {
        result.band = EnvironmentBand::FavorableRising;
        result.score = scoreOf(ratio - Lower, FavorableDivisor);
        result.commentary = FavorableCommentary;
    } else {
        result.band = EnvironmentBand::FavorableFalling;
        result.score = scoreOf(Upper - ratio, FavorableDivisor);
        result.commentary = FavorableCommentary;
    }
    result.scoreText = scoreTextOf(result.score);
    return result;
}

} // namespace maravel
