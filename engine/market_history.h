#pragma once

// The record the History window shows: every month of the monthly series
// with its assessment, the recessions that fall on them and the facts of the
// series worked out from both. A value: read once, then handed by const
// reference to whatever shows it.

#include "month_record.h"
#include "record_series.h"

#include <chrono>
#include <cstddef>
#include <istream>
#include <optional>
#include <vector>

namespace maravel {

// Whether a month reads like the given reading: in the reading's group, and
// at least as far out as the reading on that group's side. A favourable
// reading counts months at or above it; an inflationary or deflationary one
// counts months at or below it.
bool readsLike(const RateAssessment &month, int score, EnvironmentBand band);

class MarketHistory {
public:
    // The months must follow one another without a gap.
    MarketHistory(std::vector<MonthRecord> months, std::vector<Recession> recessions);
    static MarketHistory read(std::istream &monthlyCsv, std::istream &recessionsCsv);

    const std::vector<MonthRecord> &months() const { return m_months; }
    const std::vector<Recession> &recessions() const { return m_recessions; }
    const RecordSeries &series() const { return m_series; }
    std::optional<std::size_t> indexOf(std::chrono::year_month month) const;

    // The months of a reading's group, those that read like it and the
    // latest of them.
    struct Standing {
        int groupMonths = 0;
        int count = 0;
        std::optional<std::size_t> mostRecent; // index into months()
    };
    Standing standingOf(int score, EnvironmentBand band) const;

private:
    std::vector<MonthRecord> m_months;
    std::vector<Recession> m_recessions;
    RecordSeries m_series;
};

} // namespace maravel
