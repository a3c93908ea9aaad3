/*
 * Finds warnings in one pass over the months, grouping inflationary months into runs and joining
 * runs separated by short gaps. Then it fills in what followed each warning from the recessions
 * and the record: the next peak after its first month and the lead to it, an outcome, and the S&P
 * 500 change over the following year.
 */
#include "warnings.h"

#include "what_followed.h"

#include <algorithm>

namespace maravel {
namespace {

using std::chrono::months;
using std::chrono::year_month;

constexpr std::size_t YearMonths = NearHorizonMonths;

bool inflationary(const MonthRecord &month)
{
    return groupOf(month.band()) == ReadingGroup::Inflationary;
}

// The runs of inflationary months, each joined to the one before it when
// the gap between them is short.
std::vector<Warning> runs(const std::vector<MonthRecord> &all)
{
    std::vector<Warning> result;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!inflationary(all[i]))
            continue;
        // The gap is counted from the previous run's last inflationary month: months 10 and 21
        // share one warning, while 10 and 22 start two.
        if (result.empty() || i - result.back().last >= WarningGapMonths) {
            result.emplace_back();
            result.back().first = i;
            result.back().deepest = i;
        }
        Warning &w = result.back();
        w.last = i;
        ++w.inflationaryMonths;
        // Strict less-than keeps the earliest month among equal lowest scores.
        if (all[i].score() < all[w.deepest].score())
            w.deepest = i;
    }
    return result;
}

WarningOutcome outcomeOf(const MarketHistory &history, year_month first)
{
    const auto &recessions = history.recessions();
    // The checks are ordered: a first month inside a recession wins over a recession beginning
    // later, and only when neither holds does the record's reach decide between no recession and
    // too soon to tell.
    if (std::any_of(recessions.begin(), recessions.end(),
                    [first](const Recession &r) { return r.contains(first); }))
        return WarningOutcome::BeganDuringRecession;
    if (recessionBeginsWithin(history, first, WarningWindowMonths))
        return WarningOutcome::RecessionWithin24;
    // No recession can be claimed only once the record reaches 24 months past the first month.
    if (first + months(WarningWindowMonths) <= history.series().lastMonth())
        return WarningOutcome::NoRecessionWithin24;
    return WarningOutcome::TooSoonToTell;
}

void addWhatFollowed(Warning &w, const MarketHistory &history)
{
    const auto &all = history.months();
    const year_month first = all[w.first].month();
    for (const Recession &r : history.recessions()) {
        // Keeps the earliest peak strictly after the first month, whatever order the recessions
        // come in.
        if (r.peak > first && (!w.nextPeak || r.peak < *w.nextPeak))
            w.nextPeak = r.peak;
    }
    if (w.nextPeak)
        w.leadMonths = static_cast<int>((*w.nextPeak - first).count());
    w.outcome = outcomeOf(history, first);
    // The change needs the month twelve places on to be in the record; otherwise yearLater stays
    // none.
    if (w.first + YearMonths < all.size())
        w.yearLater = priceChange(all[w.first], all[w.first + YearMonths]);
}

} // namespace

std::vector<Warning> warnings(const MarketHistory &history)
{
    std::vector<Warning> result = runs(history.months());
    for (Warning &w : result)
        addWhatFollowed(w, history);
    return result;
}

} // namespace maravel
