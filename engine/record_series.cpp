/*
 * Derives the record's summary facts from its months. forEachRun splits the months into maximal
 * runs of equal key values, which bandRunsOf and recessionRunsOf turn into band runs and recession
 * spans, while januariesOf collects the indexes of January months. The constructor also takes the
 * lowest and highest close and the first and last month, leaving those none for an empty record.
 */
#include "record_series.h"

#include <algorithm>

namespace maravel {
namespace {

// Runs of months alike under `key`, where `key` gives a value or none; a run
// of none is left out.
template <typename Key, typename Add>
void forEachRun(const std::vector<MonthRecord> &months, Key key, Add add)
{
    // Each pass extends end while the key matches, so runs are maximal and adjacent: keys A A B
    // give spans {0,2} and {2,3}. A key of none still ends a run but adds nothing.
    for (std::size_t start = 0; start < months.size();) {
        const auto value = key(months[start]);
        std::size_t end = start + 1;
        while (end < months.size() && key(months[end]) == value)
            ++end;
        if (value)
            add(MonthSpan{start, end}, *value);
        start = end;
    }
}

std::vector<BandRun> bandRunsOf(const std::vector<MonthRecord> &months)
{
    std::vector<BandRun> runs;
    // The key is never none, so every month lands in exactly one band run; the two favourable
    // bands share a group and merge into one run.
    forEachRun(
        months, [](const MonthRecord &m) { return std::optional(groupOf(m.band())); },
        [&](MonthSpan span, ReadingGroup group) {
            runs.push_back({span, group});
        });
    return runs;
}

std::vector<MonthSpan> recessionRunsOf(const std::vector<MonthRecord> &months)
{
    std::vector<MonthSpan> runs;
    // Months outside a recession map to none, so only recession stretches become spans.
    forEachRun(
        months,
        [](const MonthRecord &m) { return m.recession ? std::optional(true) : std::nullopt; },
        [&](MonthSpan span, bool) { runs.push_back(span); });
    return runs;
}

std::vector<std::size_t> januariesOf(const std::vector<MonthRecord> &months)
{
    std::vector<std::size_t> januaries;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (months[i].date.month() == std::chrono::January)
            januaries.push_back(i);
    }
    return januaries;
}

} // namespace

ReadingGroup groupOf(EnvironmentBand band)
{
    // Both favourable bands, and any other enum value, reach the Favorable return below.
    switch (band) {
    case EnvironmentBand::Inflationary:
        return ReadingGroup::Inflationary;
    case EnvironmentBand::Deflationary:
        return ReadingGroup::Deflationary;
    case EnvironmentBand::FavorableRising:
    case EnvironmentBand::FavorableFalling:
        break;
    }
    return ReadingGroup::Favorable;
}

std::string_view groupName(ReadingGroup group)
{
    switch (group) {
    case ReadingGroup::Inflationary:
        return "inflationary";
    case ReadingGroup::Deflationary:
        return "deflationary";
    case ReadingGroup::Favorable:
        break;
    }
    return "favorable";
}

RecordSeries::RecordSeries(const std::vector<MonthRecord> &months)
    : m_bands(bandRunsOf(months)), m_recessions(recessionRunsOf(months)),
      m_januaries(januariesOf(months))
{
    // An empty record keeps the range and months as none; minmax_element and front() would have no
    // element to give.
    if (months.empty())
        return;
    // The comparison looks only at the S&P 500 close, and only the two closes are kept.
    const auto [lowest, highest] =
        std::minmax_element(months.begin(), months.end(),
                            [](const auto &a, const auto &b) { return a.sp500 < b.sp500; });
    m_prices = PriceRange{lowest->sp500, highest->sp500};
    m_first = months.front().month();
    m_last = months.back().month();
}

} // namespace maravel
