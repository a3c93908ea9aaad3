// What followed the readings: the definitions on a small record counted by
// hand, then the figures the History window shows on the real record, worked
// out independently from the data files.

#include "what_followed.h"

#include "source_record.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace std::chrono;
using maravel::EnvironmentBand;
using maravel::FixedPoint4;
using maravel::Tally;

// 30 months from January 2000, every close 100.00 but where a test needs
// another; one recession from June to August 2000, one before the record.
maravel::MarketHistory handMade()
{
    std::vector<maravel::MonthRecord> months(30);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const year_month month = year(2000) / January + std::chrono::months(i);
        months[i].date = month / 1d;
        months[i].sp500 = 10000;
    }
    months[12].sp500 = 11000; // month 0 a year later: +10%
    months[14].sp500 = 13000; // month 2 a year later: +30%
    months[5].sp500 = 9000;   // the peak
    months[7].sp500 = 8100;   // the trough
    months[2].assessment.band = EnvironmentBand::Inflationary;
    months[3].assessment.band = EnvironmentBand::Inflationary;
    for (std::size_t i : {0u, 1u, 4u, 5u})
        months[i].assessment.band = EnvironmentBand::FavorableRising;
    return maravel::MarketHistory(std::move(months), {{year(1999) / January, year(1999) / June},
                                                      {year(2000) / June, year(2000) / August}});
}

maravel::WhatFollowed ofMonths(const maravel::MarketHistory &history, std::set<int> indexes)
{
    const auto first = history.months().front().month();
    return maravel::whatFollowed(history, [&](const maravel::MonthRecord &m) {
        return indexes.count(static_cast<int>((m.month() - first).count())) > 0;
    });
}

FixedPoint4 rate(const char *text)
{
    return FixedPoint4::fromText(text);
}

} // namespace

TEST(what_followed_test, counts_by_hand)
{
    const auto history = handMade();
    // Months 0 to 2: the peak (month 5) lies within 12 and 24 months of each.
    auto f = ofMonths(history, {0, 1, 2});
    EXPECT_EQ(f.months, 3);
    EXPECT_EQ(f.recessionWithin12, (Tally{3, 3}));
    EXPECT_EQ(f.recessionWithin24, (Tally{3, 3}));
    EXPECT_EQ(f.higherAYearLater, (Tally{2, 3})); // month 1 is level, not higher
    EXPECT_NEAR(f.medianChange.value(), 0.10, 1e-12);

    // An even count: the mean of the two middle changes.
    EXPECT_NEAR(ofMonths(history, {0, 2}).medianChange.value(), 0.20, 1e-12);

    // The peak month itself: the recession began after the month before it.
    f = ofMonths(history, {4, 5});
    EXPECT_EQ(f.recessionWithin12, (Tally{1, 2}));
    EXPECT_EQ(f.recessionWithin24, (Tally{1, 2}));

    // The end of the record: month 17 reaches the last month 12 on, month 18
    // does not; neither reaches 24 on.
    f = ofMonths(history, {17, 18});
    EXPECT_EQ(f.months, 2);
    EXPECT_EQ(f.recessionWithin12, (Tally{0, 1}));
    EXPECT_EQ(f.recessionWithin24, (Tally{0, 0}));
    EXPECT_EQ(f.higherAYearLater, (Tally{0, 1}));
    EXPECT_EQ(ofMonths(history, {29}).medianChange, std::nullopt);
}

TEST(what_followed_test, warnings_by_hand)
{
    const auto warnings = maravel::recessionWarnings(handMade());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(warnings[0].peakInRecord);
    EXPECT_FALSE(warnings[0].warning);
    EXPECT_FALSE(warnings[0].peakToTrough);
    // The first inflationary month before the June peak is March.
    EXPECT_TRUE(warnings[1].peakInRecord);
    EXPECT_EQ(warnings[1].warning, 2u);
    EXPECT_EQ(warnings[1].leadMonths, 3);
    EXPECT_NEAR(warnings[1].warningToPeak.value(), -0.10, 1e-12);
    EXPECT_NEAR(warnings[1].peakToTrough.value(), -0.10, 1e-12);
}

TEST(what_followed_test, the_record_by_band_and_for_a_reading)
{
    // Worked out from the data files by a separate script.
    const auto all = maravel::whatFollowed(sourceRecord(), [](const auto &) { return true; });
    EXPECT_EQ(all.months, 679);
    EXPECT_EQ(all.recessionWithin12, (Tally{84, 667}));
    EXPECT_EQ(all.recessionWithin24, (Tally{162, 655}));
    EXPECT_EQ(all.higherAYearLater, (Tally{511, 667}));
    EXPECT_NEAR(all.medianChange.value(), 0.113, 0.0005);

    const auto inflationary = maravel::whatFollowed(
        sourceRecord(), [](const auto &m) { return m.band() == EnvironmentBand::Inflationary; });
    EXPECT_EQ(inflationary.months, 133);
    EXPECT_EQ(inflationary.recessionWithin12, (Tally{58, 131}));
    EXPECT_EQ(inflationary.recessionWithin24, (Tally{75, 121}));
    EXPECT_EQ(inflationary.higherAYearLater, (Tally{82, 131}));
    EXPECT_NEAR(inflationary.medianChange.value(), 0.103, 0.0005);

    const auto like78 = maravel::whatFollowed(sourceRecord(), [](const auto &m) {
        return maravel::readsLike(m.assessment, 78, EnvironmentBand::FavorableRising);
    });
    EXPECT_EQ(like78.months, 65);
    EXPECT_EQ(like78.recessionWithin12, (Tally{0, 65}));
    EXPECT_EQ(like78.recessionWithin24, (Tally{14, 65}));
    EXPECT_EQ(like78.higherAYearLater, (Tally{42, 65}));
    EXPECT_NEAR(like78.medianChange.value(), 0.047, 0.0005);
}

TEST(what_followed_test, the_record_before_each_recession)
{
    const auto warnings = maravel::recessionWarnings(sourceRecord());
    ASSERT_EQ(warnings.size(), 8u);
    EXPECT_FALSE(warnings[0].peakInRecord); // December 1969
    const auto &w = warnings[1];            // November 1973 to March 1975
    ASSERT_TRUE(w.warning);
    EXPECT_EQ(sourceRecord().months()[*w.warning].month(), year(1973) / April);
    EXPECT_EQ(w.leadMonths, 7);
    EXPECT_NEAR(w.warningToPeak.value(), -0.023, 0.0005);
    EXPECT_NEAR(w.peakToTrough.value(), -0.229, 0.0005);
    for (std::size_t i = 1; i < warnings.size(); ++i)
        EXPECT_TRUE(warnings[i].warning) << i;
}

TEST(what_followed_test, term_spread_model)
{
    struct Case {
        const char *bill;
        const char *note;
        double percent;
    };
    // The third by hand, January 1970: d = 0.0792, bond-equivalent yield
    // 8.1940, S = -0.3340, Phi(-0.3218) = 37.4%.
    for (const Case &c :
         {Case{"3.2", "4.75", 7.1}, Case{"3.7", "4.475", 16.6}, Case{"7.92", "7.86", 37.4}}) {
        EXPECT_NEAR(maravel::termSpreadRecessionChance(rate(c.bill), rate(c.note)) * 100, c.percent,
                    0.05)
            << c.bill << " / " << c.note;
    }
}
