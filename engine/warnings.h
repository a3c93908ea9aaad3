#pragma once

// The warnings in the record and what followed each: a warning is a run of
// inflationary months, and runs less than a year apart are one warning, so
// that a reading that wavers out of the band and back is not counted twice.
// Counted per warning rather than per month, a long warning weighs no more
// than a short one, and a warning no recession followed shows as such.

#include "market_history.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace maravel {

enum class WarningOutcome {
    RecessionWithin24,   // a peak p with first < p <= first + 24
    NoRecessionWithin24, // none, and the record reaches 24 months past the first month
    BeganDuringRecession,
    TooSoonToTell,
};

struct Warning {
    std::size_t first = 0; // indexes into the record's months
    std::size_t last = 0;
    int inflationaryMonths = 0;
    std::size_t deepest = 0;                         // the lowest score, the earliest month of it
    std::optional<std::chrono::year_month> nextPeak; // the first peak after the first month
    std::optional<int> leadMonths;                   // from the first month to that peak
    WarningOutcome outcome = WarningOutcome::TooSoonToTell;
    std::optional<double> yearLater; // the S&P 500's change over the 12 months from the first
};

// Every warning in the record, oldest first.
std::vector<Warning> warnings(const MarketHistory &history);

} // namespace maravel
