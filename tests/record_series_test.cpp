// The facts worked out once from the record: its band and recession runs,
// its Januaries, its price range and its span, on a record of a few months
// made by hand, and on an empty one.

#include "market_history.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using maravel::EnvironmentBand;
using maravel::MonthSpan;
using maravel::ReadingGroup;

// Nine months from November 1999: the bands given, the closes given, and a
// recession from February through April 2000 (peak January).
maravel::MarketHistory fixture()
{
    // Short names keep the band table readable. FavorableRising and FavorableFalling stay distinct
    // here so the band-run test can show that they join into one run.
    constexpr EnvironmentBand F1 = EnvironmentBand::FavorableRising;
    constexpr EnvironmentBand F2 = EnvironmentBand::FavorableFalling;
    constexpr EnvironmentBand I = EnvironmentBand::Inflationary;
    constexpr EnvironmentBand D = EnvironmentBand::Deflationary;
    const EnvironmentBand bands[] = {F1, F2, I, I, F1, D, D, F2, F2};
    const maravel::Cents closes[] = {1000, 900, 1500, 1200, 800, 2000, 1700, 1100, 1300};
    // There is one record per band, so the fixture has nine months. Index i is i months after
    // November 1999, so index 2 is January 2000 and index 8 is July 2000.
    std::vector<maravel::MonthRecord> months(std::size(bands));
    for (std::size_t i = 0; i < months.size(); ++i) {
        months[i].date = (year(1999) / November + std::chrono::months(i)) / 1d;
        months[i].assessment.band = bands[i];
        months[i].sp500 = closes[i];
    }
    // The recession is given as January to April 2000. The run tests expect it to start the month
    // after January, at index 3, and to include April, at index 5.
    return maravel::MarketHistory(std::move(months), {{year(2000) / January, year(2000) / April}});
}

} // namespace

TEST(record_series_test, band_runs_join_both_favourable_bands)
{
    const auto history = fixture();
    // Runs are half-open index spans. Indices 0 and 1, FavorableRising then FavorableFalling, form
    // one Favorable run {0, 2}. The Favorable month at index 4 stays a run of its own because
    // inflationary and deflationary months lie on either side of it.
    const std::vector<maravel::BandRun> expected = {
        {{0, 2}, ReadingGroup::Favorable}, {{2, 4}, ReadingGroup::Inflationary},
        {{4, 5}, ReadingGroup::Favorable}, {{5, 7}, ReadingGroup::Deflationary},
        {{7, 9}, ReadingGroup::Favorable},
    };
    EXPECT_EQ(history.series().bandRuns(), expected);
}

TEST(record_series_test, recession_runs_januaries_range_and_span)
{
    const auto history = fixture();
    const auto &series = history.series();
    // {3, 6} covers February, March and April 2000, and January, the given start, lies outside.
    // The price range below comes from index 4 (800) and index 5 (2000).
    EXPECT_EQ(series.recessionRuns(), std::vector<MonthSpan>({{3, 6}}));
    EXPECT_EQ(series.januaries(), std::vector<std::size_t>({2}));
    ASSERT_TRUE(series.priceRange());
    EXPECT_EQ(series.priceRange()->lowest, 800);
    EXPECT_EQ(series.priceRange()->highest, 2000);
    EXPECT_EQ(series.firstMonth(), year(1999) / November);
    EXPECT_EQ(series.lastMonth(), year(2000) / July);
}

TEST(record_series_test, a_recession_at_either_end_is_a_run)
{
    // Fourteen months, February 2001 to March 2002, all share the same default-constructed band,
    // which is why there is a single band run.
    std::vector<maravel::MonthRecord> months(14);
    for (std::size_t i = 0; i < months.size(); ++i)
        months[i].date = (year(2001) / February + std::chrono::months(i)) / 1d;
    const maravel::MarketHistory history(
        std::move(months),
        {{year(2000) / June, year(2001) / March}, {year(2002) / February, year(2002) / June}});
    // The first recession began before the record, so its run is clipped to {0, 2}, February and
    // March 2001. The second starts the month after February 2002, at index 13, and is cut at the
    // record's end, 14. January 2002 is index 11.
    EXPECT_EQ(history.series().recessionRuns(), std::vector<MonthSpan>({{0, 2}, {13, 14}}));
    EXPECT_EQ(history.series().januaries(), std::vector<std::size_t>({11}));
    EXPECT_EQ(history.series().bandRuns().size(), 1u);
}

TEST(record_series_test, an_empty_record_has_no_facts)
{
    // With no months, every list is empty and the optional range and end months hold nothing.
    const maravel::MarketHistory history({}, {});
    const auto &series = history.series();
    EXPECT_TRUE(series.bandRuns().empty());
    EXPECT_TRUE(series.recessionRuns().empty());
    EXPECT_TRUE(series.januaries().empty());
    EXPECT_FALSE(series.priceRange());
    EXPECT_FALSE(series.firstMonth());
    EXPECT_FALSE(series.lastMonth());
}
