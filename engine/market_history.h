#pragma once

// Every month of the extended monthly series with its Maravel value and band,
// and whether the U.S. economy was in recession. Pure data, for the History
// window and its tests.

#include "assess_rates.h"
#include "monthly_figures.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maravel {

struct HistoryMonth {
    int year = 0;
    int month = 0; // 1 to 12
    MonthlyFigures figures;
    double sp500 = 0; // the printed close, for plotting
    int score = 0;
    std::string scoreText; // as the index window shows it: " 78", "-23"
    EnvironmentBand band = EnvironmentBand::Inflationary;
    bool recession = false;
};

// "favorable", "inflationary" or "deflationary": both favourable bands read
// the same to the user.
std::string_view bandName(EnvironmentBand band);
bool isFavorable(EnvironmentBand band);

class MarketHistory {
public:
    // monthlyCsv as readMonthlyFigures takes it; recessionsCsv has the header
    // "peak,trough" and a line per cycle, months as YYYY-MM. A month is in
    // recession from the month after a peak through the trough.
    MarketHistory(std::istream &monthlyCsv, std::istream &recessionsCsv);

    const std::vector<HistoryMonth> &months() const { return m_months; }

    // How often the curve read at least as far as score from zero, on its
    // side: at or above a score from zero up, at or below a negative one.
    struct Standing {
        int count = 0;
        std::optional<std::size_t> mostRecent; // index into months()
    };
    Standing standingOf(int score) const;

    // A header line and a line per month: the table's five fields and the
    // band, separated by tabs, each line ended by '\n'.
    std::string tabSeparated() const;

private:
    std::vector<HistoryMonth> m_months;
};

} // namespace maravel
