#pragma once

// The facts of the record that hold whatever shows it: the runs of bands and
// of recessions, the Januaries, the range of the S&P 500 and the months the
// record spans. Worked out once when the record is read, so that a chart
// laid out again at every size, and every text that names the record's span,
// read them instead of walking the months again.

#include "month_record.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace maravel {

// How far past a month the record is searched for a recession: the near
// horizon is also the year over which the S&P 500's change is counted.
inline constexpr int NearHorizonMonths = 12;
inline constexpr int FarHorizonMonths = 24;
// How far before a recession's peak the record is searched for the warning
// that came before it; a warning is judged over the same span after it.
inline constexpr int WarningWindowMonths = FarHorizonMonths;
// Two runs of inflationary months are one warning when the next begins fewer
// than this many months after the last month of the one before.
inline constexpr int WarningGapMonths = 12;

// The three kinds of commentary a reading gets: both favourable bands read
// the same to the user.
enum class ReadingGroup { Favorable, Inflationary, Deflationary };

ReadingGroup groupOf(EnvironmentBand band);
std::string_view groupName(ReadingGroup group); // "favorable", ...

// Months first to end (one past the last), as indexes into the record.
struct MonthSpan {
    std::size_t first = 0;
    std::size_t end = 0;

    friend bool operator==(const MonthSpan &, const MonthSpan &) = default;
};

struct BandRun {
    MonthSpan months;
    ReadingGroup group = ReadingGroup::Favorable;

    friend bool operator==(const BandRun &, const BandRun &) = default;
};

// The lowest and the highest S&P 500 close in the record.
struct PriceRange {
    Cents lowest = 0;
    Cents highest = 0;

    friend bool operator==(const PriceRange &, const PriceRange &) = default;
};

class RecordSeries {
public:
    RecordSeries() = default;
    // The months must follow one another, their recession flags set.
    explicit RecordSeries(const std::vector<MonthRecord> &months);

    // Every month falls in exactly one band run; neighbouring runs differ.
    const std::vector<BandRun> &bandRuns() const { return m_bands; }
    const std::vector<MonthSpan> &recessionRuns() const { return m_recessions; }
    const std::vector<std::size_t> &januaries() const { return m_januaries; }
    // None for an empty record.
    std::optional<PriceRange> priceRange() const { return m_prices; }
    std::optional<std::chrono::year_month> firstMonth() const { return m_first; }
    std::optional<std::chrono::year_month> lastMonth() const { return m_last; }

private:
    std::vector<BandRun> m_bands;
    std::vector<MonthSpan> m_recessions;
    std::vector<std::size_t> m_januaries;
    std::optional<PriceRange> m_prices;
    std::optional<std::chrono::year_month> m_first;
    std::optional<std::chrono::year_month> m_last;
};

} // namespace maravel
