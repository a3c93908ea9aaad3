/*
 * Counts what came after selected months and before each recession. whatFollowed walks all months
 * once, tallying for each selected month whether a recession peak follows within 12 and 24 months
 * and how the S&P 500 moved twelve months on; a horizon counts only where the record reaches it.
 * recessionWarnings looks back from each peak for the earliest inflationary month in the window.
 * termSpreadRecessionChance applies a probit to the term spread.
 */
#include "what_followed.h"

#include <algorithm>
#include <cmath>

namespace maravel {
namespace {

using std::chrono::months;
using std::chrono::year_month;

constexpr std::size_t YearMonths = NearHorizonMonths;
constexpr double ProbitIntercept = -0.5333;
constexpr double ProbitSlope = -0.6330;
constexpr double DaysInYear = 365;
constexpr double DiscountYear = 360; // the bill's discount basis
constexpr double BillDays = 91;

std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    // An even count averages the two middle values: {1,2,3,4} gives 2.5.
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

void tallyRecessions(WhatFollowed &result, const MarketHistory &history, year_month month,
                     year_month last)
{
    for (auto [k, tally] : {std::pair{NearHorizonMonths, &result.recessionWithin12},
                            std::pair{FarHorizonMonths, &result.recessionWithin24}}) {
        // A horizon reaching past the record's last month is skipped, so the month adds to neither
        // count of that tally.
        if (month + months(k) > last)
            continue;
        ++tally->months;
        if (recessionBeginsWithin(history, month, k))
            ++tally->hits;
    }
}

double standardNormal(double x)
{
    // The standard normal distribution function, Phi(x) = erfc(-x/√2)/2.
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

} // namespace

double priceChange(const MonthRecord &from, const MonthRecord &to)
{
    return static_cast<double>(to.sp500) / static_cast<double>(from.sp500) - 1;
}

bool recessionBeginsWithin(const MarketHistory &history, year_month month, int k)
{
    const auto &recessions = history.recessions();
    return std::any_of(recessions.begin(), recessions.end(), [&](const Recession &r) {
        // A peak in the month itself does not count, while a peak exactly k months on does: from
        // March, a peak the next March counts for k = 12.
        return month < r.peak && r.peak <= month + months(k);
    });
}

WhatFollowed whatFollowed(const MarketHistory &history,
                          const std::function<bool(const MonthRecord &)> &select)
{
    WhatFollowed result;
    const auto &all = history.months();
    if (all.empty())
        return result;
    const year_month last = *history.series().lastMonth();
    std::vector<double> changes;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!select(all[i]))
            continue;
        ++result.months;
        tallyRecessions(result, history, all[i].month(), last);
        // Only months with a close twelve months on add to the higher-close tally and the median;
        // an equal close counts as not higher.
        if (i + YearMonths < all.size()) {
            const MonthRecord &later = all[i + YearMonths];
            ++result.higherAYearLater.months;
            if (later.sp500 > all[i].sp500)
                ++result.higherAYearLater.hits;
            changes.push_back(priceChange(all[i], later));
        }
    }
    result.medianChange = median(std::move(changes));
    return result;
}

std::vector<RecessionWarning> recessionWarnings(const MarketHistory &history)
{
    std::vector<RecessionWarning> warnings;
    const auto &all = history.months();
    for (const Recession &recession : history.recessions()) {
        RecessionWarning w;
        w.recession = recession;
        // A peak or trough outside the record gives none, and the fields that need it stay empty.
        const auto peak = history.indexOf(recession.peak);
        const auto trough = history.indexOf(recession.trough);
        w.peakInRecord = peak.has_value();
        if (peak && trough)
            w.peakToTrough = priceChange(all[*peak], all[*trough]);
        // Counting down from 24 months before the peak and stopping at the first hit finds the
        // earliest inflationary month: hits 20 and 5 months before give a lead of 20.
        for (int before = WarningWindowMonths; peak && before >= 1 && !w.warning; --before) {
            const auto month = history.indexOf(recession.peak - months(before));
            if (month && groupOf(all[*month].band()) == ReadingGroup::Inflationary) {
                w.warning = month;
                w.leadMonths = before;
                w.warningToPeak = priceChange(all[*month], all[*peak]);
            }
        }
        warnings.push_back(w);
    }
    return warnings;
}

double termSpreadRecessionChance(FixedPoint4 bill, FixedPoint4 note)
{
    const double d = bill.toDouble() / 100;
    // Converts the discount rate d, as a fraction, to a bond-equivalent yield in percent,
    // 100·365·d/(360 − 91·d): a 5% bill gives about 5.13, and the spread is the note less that.
    const double bondEquivalent = 100 * DaysInYear * d / (DiscountYear - BillDays * d);
    const double spread = note.toDouble() - bondEquivalent;
    return standardNormal(ProbitIntercept + ProbitSlope * spread);
}

} // namespace maravel
