/*
 * Holds the monthly records in date order together with the recession cycles, and answers lookups
 * on them. The constructor checks that the months run without gaps, marks each month that a
 * recession contains, and only then builds the series from the marked months. indexOf relies on
 * the gap check to find a month by subtraction alone, and standingOf scans every month with
 * readsLike.
 */
#include "market_history.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace maravel {

bool readsLike(const RateAssessment &month, int score, EnvironmentBand band)
{
    const ReadingGroup group = groupOf(band);
    if (groupOf(month.band) != group)
        return false;
    // A month whose score equals the reading counts on either side.
    return group == ReadingGroup::Favorable ? month.score >= score : month.score <= score;
}

MarketHistory::MarketHistory(std::vector<MonthRecord> months, std::vector<Recession> recessions)
    : m_months(std::move(months)), m_recessions(std::move(recessions))
{
    for (std::size_t i = 1; i < m_months.size(); ++i) {
        if (m_months[i].month() != m_months[i - 1].month() + std::chrono::months(1))
            throw std::runtime_error("the monthly record has a gap or a repeated month");
    }
    for (MonthRecord &m : m_months) {
        m.recession = std::any_of(m_recessions.begin(), m_recessions.end(),
                                  [&](const Recession &r) { return r.contains(m.month()); });
    }
    m_series = RecordSeries(m_months);
}

MarketHistory MarketHistory::read(std::istream &monthlyCsv, std::istream &recessionsCsv)
{
    auto months = readMonthRecords(monthlyCsv);
    return MarketHistory(std::move(months), readRecessions(recessionsCsv));
}

std::optional<std::size_t> MarketHistory::indexOf(std::chrono::year_month month) const
{
    if (m_months.empty())
        return std::nullopt;
    // With records starting at 1970-01, the month 1970-03 gives offset 2, which is then checked
    // against the record's length.
    const auto offset = (month - m_months.front().month()).count();
    if (offset < 0 || offset >= static_cast<long>(m_months.size()))
        return std::nullopt;
    return static_cast<std::size_t>(offset);
}

MarketHistory::Standing MarketHistory::standingOf(int score, EnvironmentBand band) const
{
    Standing standing;
    // The ascending scan leaves mostRecent at the latest match.
    for (std::size_t i = 0; i < m_months.size(); ++i) {
        if (groupOf(m_months[i].band()) == groupOf(band))
            ++standing.groupMonths;
        if (readsLike(m_months[i].assessment, score, band)) {
            ++standing.count;
            standing.mostRecent = i;
        }
    }
    return standing;
}

} // namespace maravel
