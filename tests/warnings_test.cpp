// The warnings in the record: how runs join, which month is the deepest and
// which outcome a warning gets, on small records made by hand; then every
// warning of the real record, worked out independently from the data files.

#include "warnings.h"

#include "source_record.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono;
using maravel::EnvironmentBand;
using maravel::WarningOutcome;

// Index 0 of every hand-made record; monthAt and the case tables count months from here.
constexpr year_month Start = year(2000) / January;

// `length` months from January 2000, favourable but for the inflationary
// ones given with their scores; every close 100.00.
maravel::MarketHistory handMade(int length, const std::map<int, int> &inflationary,
                                std::vector<maravel::Recession> recessions = {})
{
    std::vector<maravel::MonthRecord> months(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Month i falls on the first day of Start plus i months, so index 13 is February 2001.
        months[i].date = (Start + std::chrono::months(i)) / 1d;
        // With every close equal, each change a year on is exactly 0, which
        // a_year_later_only_within_the_record relies on.
        months[i].sp500 = 10000;
        // Any month not listed in `inflationary` is favourable, so only the listed indexes can
        // form runs.
        months[i].assessment.band = EnvironmentBand::FavorableRising;
    }
    for (auto [index, score] : inflationary) {
        // at() throws on an index past `length`, so a case cannot place a run outside its record
        // unnoticed.
        auto &m = months.at(static_cast<std::size_t>(index));
        m.assessment.band = EnvironmentBand::Inflationary;
        m.assessment.score = score;
    }
    // Recessions default to none, so a test of outcomes must pass its own.
    return maravel::MarketHistory(std::move(months), std::move(recessions));
}

// Uses the same numbering as handMade, so recessions can be placed a given number of months from a
// run.
year_month monthAt(int index)
{
    return Start + months(index);
}

} // namespace

TEST(warnings_test, runs_join_when_less_than_a_year_apart)
{
    struct Case {
        int secondRun; // the first month of the second run; the first run is months 0 and 1
        std::size_t warnings;
    };
    // Measured from the last month of one run to the first of the next.
    for (const Case &c : {Case{12, 1}, Case{13, 2}, Case{3, 1}}) {
        const auto found = maravel::warnings(handMade(40, {{0, -5}, {1, -5}, {c.secondRun, -5}}));
        ASSERT_EQ(found.size(), c.warnings) << c.secondRun;
        // The first warning starts at 0 and the last ends at the second run, whether or not the
        // two runs joined.
        EXPECT_EQ(found.front().first, 0u);
        EXPECT_EQ(found.back().last, static_cast<std::size_t>(c.secondRun));
        if (c.warnings == 1) {
            // The count is 3 when the second run starts at 12, not the 13 months spanned:
            // favourable months inside a joined run are not counted.
            EXPECT_EQ(found.front().inflationaryMonths, 3) << c.secondRun;
        }
    }
    // A record with no inflationary month gives no warning at all.
    EXPECT_TRUE(maravel::warnings(handMade(40, {})).empty());
}

TEST(warnings_test, deepest_is_the_earliest_of_the_lowest)
{
    // Months 9 and 10 are 5 months after month 4, so all five months form one warning; -30 appears
    // at 3, 9 and 10, and 3 is the one expected.
    const auto found =
        maravel::warnings(handMade(40, {{2, -10}, {3, -30}, {4, -20}, {9, -30}, {10, -30}}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].deepest, 3u);
    EXPECT_EQ(found[0].inflationaryMonths, 5);
}

TEST(warnings_test, outcomes)
{
    struct Case {
        const char *name;
        int length;
        int first;
        std::vector<maravel::Recession> recessions;
        WarningOutcome outcome;
        std::optional<int> lead;
    };
    const maravel::Recession at24{monthAt(26), monthAt(28)}; // 24 months after month 2
    const maravel::Recession at25{monthAt(27), monthAt(28)};
    const maravel::Recession around{monthAt(1), monthAt(3)}; // month 2 lies inside it
    // With the run at month 2, the peak at 26 is 24 months on and the one at 27 is 25. A peak in
    // the run's own first month gives neither an outcome of its own nor a lead.
    const Case cases[] = {
        {"a peak 24 months on", 30, 2, {at24}, WarningOutcome::RecessionWithin24, 24},
        {"a peak 25 months on", 30, 2, {at25}, WarningOutcome::NoRecessionWithin24, 25},
        // Inside a recession, whatever follows.
        {"inside one, another soon after",
         30,
         2,
         {around, at24},
         WarningOutcome::BeganDuringRecession,
         24},
        {"the peak month itself", 30, 1, {around}, WarningOutcome::NoRecessionWithin24, {}},
        // The record's last month is 24 months on, then 23.
        {"record reaches 24 on", 27, 2, {}, WarningOutcome::NoRecessionWithin24, {}},
        {"record ends sooner", 26, 2, {}, WarningOutcome::TooSoonToTell, {}},
    };
    for (const Case &c : cases) {
        const auto found = maravel::warnings(handMade(c.length, {{c.first, -5}}, c.recessions));
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found[0].outcome, c.outcome) << c.name;
        EXPECT_EQ(found[0].leadMonths, c.lead) << c.name;
        // A next peak is reported exactly when a lead is expected.
        EXPECT_EQ(found[0].nextPeak.has_value(), c.lead.has_value()) << c.name;
    }
}

TEST(warnings_test, a_year_later_only_within_the_record)
{
    // Month 13 is 13 months after month 0, so the two runs stay separate warnings.
    auto history = handMade(14, {{0, -5}, {13, -5}});
    const auto found = maravel::warnings(history);
    ASSERT_EQ(found.size(), 2u);
    // Month 12 lies inside the 14-month record and every close is equal, so the change is 0.
    EXPECT_NEAR(found[0].yearLater.value(), 0.0, 1e-12);
    // Twelve months after month 13 lies past the record's end, so there is no change to give.
    EXPECT_FALSE(found[1].yearLater);
}

TEST(warnings_test, the_record)
{
    struct Row {
        year_month first, last;
        // Counts only the inflationary months, so it can be less than the span: April 1973 to
        // December 1974 spans 21 months but counts 19.
        int months;
        int deepest;
        year_month deepestMonth;
        std::optional<year_month> nextPeak;
        // Counted from the run's first month: January 1970 to November 1973 is 46, and November
        // 1978 to January 1980 is 14, a peak that falls inside the run.
        std::optional<int> lead;
        WarningOutcome outcome;
        double yearLater;
    };
    using enum WarningOutcome;
    // Worked out from the data files by a separate script.
    const Row rows[] = {
        {1970y / January, 1970y / March, 3, -23, 1970y / January, 1973y / November, 46,
         BeganDuringRecession, -0.020},
        {1973y / April, 1974y / December, 19, -83, 1973y / September, 1973y / November, 7,
         RecessionWithin24, -0.154},
        {1978y / November, 1981y / September, 31, -74, 1980y / April, 1980y / January, 14,
         RecessionWithin24, 0.059},
        {1989y / April, 1990y / January, 10, -20, 1989y / June, 1990y / July, 15, RecessionWithin24,
         0.143},
        {1998y / September, 1998y / December, 3, -7, 1998y / October, 2001y / March, 30,
         NoRecessionWithin24, 0.339},
        {2000y / April, 2001y / March, 10, -66, 2001y / January, 2001y / March, 11,
         RecessionWithin24, -0.239},
        {2006y / February, 2007y / August, 16, -52, 2006y / December, 2007y / December, 22,
         RecessionWithin24, 0.127},
        {2019y / May, 2020y / March, 8, -105, 2019y / September, 2020y / February, 9,
         RecessionWithin24, -0.032},
        {2022y / November, 2025y / September, 33, -136, 2023y / June, std::nullopt, std::nullopt,
         NoRecessionWithin24, 0.099},
    };
    // The warnings hold indexes into this record, turned back here into months and scores.
    const auto &all = sourceRecord().months();
    const auto found = maravel::warnings(sourceRecord());
    // Stops before rows is indexed past its end when the counts differ.
    ASSERT_EQ(found.size(), std::size(rows));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const maravel::Warning &w = found[i];
        const Row &r = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(all[w.first].month(), r.first);
        EXPECT_EQ(all[w.last].month(), r.last);
        EXPECT_EQ(w.inflationaryMonths, r.months);
        EXPECT_EQ(all[w.deepest].score(), r.deepest);
        EXPECT_EQ(all[w.deepest].month(), r.deepestMonth);
        EXPECT_EQ(w.nextPeak, r.nextPeak);
        EXPECT_EQ(w.leadMonths, r.lead);
        EXPECT_EQ(w.outcome, r.outcome);
        // value() throws when a warning has no year-later change, so every warning in the real
        // record must have one; the tolerance matches rows given to three decimals.
        EXPECT_NEAR(w.yearLater.value(), r.yearLater, 0.0005);
    }
}
