#pragma once

// What followed the readings in the record: recessions that began soon after
// and the S&P 500 a year later, by band, for readings like the user's, and
// for each recession the warning the indicator gave before it. Counted from
// the record alone; a month counts towards a horizon only when the record
// reaches that far past it.

#include "market_history.h"

#include <functional>
#include <optional>
#include <vector>

namespace maravel {

// "n of N": of the N months that count, n were followed by the event.
struct Tally {
    int hits = 0;
    int months = 0;

    friend bool operator==(const Tally &, const Tally &) = default;
};

struct WhatFollowed {
    int months = 0; // in the set, whether or not the record reaches past them
    Tally recessionWithin12;
    Tally recessionWithin24;
    Tally higherAYearLater;             // the S&P 500 strictly higher 12 months on
    std::optional<double> medianChange; // of the S&P 500 in those 12 months: 0.103 for +10.3%
};

// The S&P 500's change from one month to another: 0.103 for +10.3%.
double priceChange(const MonthRecord &from, const MonthRecord &to);

// The months for which `select` holds.
WhatFollowed whatFollowed(const MarketHistory &history,
                          const std::function<bool(const MonthRecord &)> &select);

// A recession begins within k months after month m when a peak p has
// m < p <= m + k.
bool recessionBeginsWithin(const MarketHistory &history, std::chrono::year_month month, int k);

struct RecessionWarning {
    Recession recession;
    bool peakInRecord = false;           // false: the record begins after the peak
    std::optional<std::size_t> warning;  // the first inflationary month in the 24 before the peak
    std::optional<int> leadMonths;       // from that month to the peak
    std::optional<double> warningToPeak; // the S&P 500's change: -0.023 for -2.3%
    std::optional<double> peakToTrough;
};

// One for each recession, oldest first.
std::vector<RecessionWarning> recessionWarnings(const MarketHistory &history);

// The chance of a recession 12 months ahead from the term spread, by the
// probit model with the coefficients the New York Fed publishes:
// P = Phi(-0.5333 - 0.6330 S), where S is the 10-year rate less the bill's
// bond-equivalent yield, in percentage points. The bill rate is on a
// discount basis, as the record and the index window give it.
double termSpreadRecessionChance(FixedPoint4 bill, FixedPoint4 note);

} // namespace maravel
