#pragma once

// The monthly market record, typed: each month's first trading day, the
// S&P 500 close, the engine's assessment of its two rates and whether the
// U.S. economy was in recession.

#include "assess_rates.h"

#include <chrono>
#include <cstdint>
#include <istream>
#include <vector>

namespace maravel {

// An S&P 500 close in cents. The sources give closes to the cent or with
// binary artefacts such as 89.709999, which round to the cent.
using Cents = std::int64_t;

struct MonthRecord {
    std::chrono::year_month_day date; // the month's first trading day
    Cents sp500 = 0;
    RateAssessment assessment; // the two rates as read, the band and the score
    bool recession = false;

    std::chrono::year_month month() const { return date.year() / date.month(); }
    double close() const { return static_cast<double>(sp500) / 100; }
    int score() const { return assessment.score; }
    EnvironmentBand band() const { return assessment.band; }
};

// A business cycle as the NBER dates it. The economy is in recession from
// the month after the peak through the trough.
struct Recession {
    std::chrono::year_month peak;
    std::chrono::year_month trough;

    bool contains(std::chrono::year_month month) const { return peak < month && month <= trough; }
};

// Reads date,sp500,tbill,note10 lines: ISO dates, closes and rates (percent,
// at most three decimals) as plain decimals. Two months are replaced by the
// figures the Sample Data table has always published for them. Throws
// std::runtime_error, naming the line, on anything else.
std::vector<MonthRecord> readMonthRecords(std::istream &monthlyCsv);

// Reads peak,trough lines, months as YYYY-MM.
std::vector<Recession> readRecessions(std::istream &recessionsCsv);

} // namespace maravel
