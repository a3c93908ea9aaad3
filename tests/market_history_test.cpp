// The record behind the History window: the monthly series read into typed
// months and scored by the engine, the recessions laid onto them, and the
// months that read like a user's reading.

#include "market_history.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono;
using maravel::EnvironmentBand;

std::ifstream openSource(const std::string &relativePath)
{
    // Binary mode keeps CR LF line ends for the reader. A missing file is recorded as a failure,
    // but the stream is still returned.
    std::ifstream file(std::string(SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    EXPECT_TRUE(file) << relativePath;
    return file;
}

const maravel::MarketHistory &history()
{
    // Read once, on the first call, and shared by every later test, so the full sources are parsed
    // only once per run.
    static const maravel::MarketHistory loaded = [] {
        auto monthly = openSource("assets/data/monthly-1970-latest.csv");
        auto recessions = openSource("assets/data/recessions.csv");
        return maravel::MarketHistory::read(monthly, recessions);
    }();
    return loaded;
}

const maravel::MonthRecord &monthOf(int y, unsigned m)
{
    // A missing month records a failure and falls back to the first month, so the caller still
    // gets a reference.
    const auto index = history().indexOf(year(y) / month(m));
    EXPECT_TRUE(index.has_value()) << y << '-' << m;
    return history().months().at(index.value_or(0));
}

maravel::MarketHistory fromText(const std::string &monthly, const std::string &recessions)
{
    std::istringstream m(monthly);
    std::istringstream r(recessions);
    return maravel::MarketHistory::read(m, r);
}

// The column names the reader checks; the first malformed case shows that a different name is
// refused.
const std::string Header = "date,sp500,tbill,note10\n";

} // namespace

TEST(market_history_test, has_every_month_from_1970_to_july_2026)
{
    const auto &months = history().months();
    ASSERT_EQ(months.size(), 679u);
    EXPECT_EQ(months.front().date, year(1970) / January / 2);
    EXPECT_EQ(months.back().date, year(2026) / July / 1);
    // sp500 is kept in cents, so 748323 is 7483.23, and the rates are raw four-place values, with
    // 37000 standing for 3.7.
    EXPECT_EQ(months.back().sp500, 748323);
    EXPECT_EQ(months.back().assessment.bill.raw(), 37000);
    EXPECT_EQ(months.back().assessment.note.raw(), 44750);
    EXPECT_EQ(months.back().score(), 30);
    // indexOf answers only for months inside the record.
    EXPECT_EQ(history().indexOf(year(1969) / December), std::nullopt);
    EXPECT_EQ(history().indexOf(year(2026) / August), std::nullopt);
    EXPECT_EQ(history().indexOf(year(2026) / July), 678u);
}

TEST(market_history_test, closes_round_to_the_cent_and_published_rows_keep_their_figures)
{
    EXPECT_EQ(monthOf(1970, 2).sp500, 8575);
    // Closes are rounded to whole cents, so 89.709999 becomes 8971.
    EXPECT_EQ(monthOf(1970, 3).sp500, 8971); // 89.709999 in the source
    // The guide's worked example and the table's last line keep their
    // published figures, not the source's.
    EXPECT_EQ(monthOf(1999, 4).assessment.bill.raw(), 42900);
    EXPECT_EQ(monthOf(1999, 4).assessment.note.raw(), 51300);
    EXPECT_EQ(monthOf(1999, 4).score(), 27);
    EXPECT_EQ(monthOf(2003, 4).sp500, 85847);
    EXPECT_EQ(monthOf(2003, 4).assessment.note.raw(), 38300);
}

TEST(market_history_test, numbers_are_read_whatever_the_c_library_locale)
{
    // QApplication sets the C library's locale from the environment; a
    // decimal-comma region must not cut the cents off.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/deps generates it)";
    const auto read = fromText(Header + "1970-02-02,85.75,7.72,7.65\n", "peak,trough\n");
    // Restored straight after reading and before any check, so later tests read numbers under the
    // previous locale again.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(read.months().at(0).sp500, 8575);
    EXPECT_EQ(read.months().at(0).assessment.bill.raw(), 77200);
}

TEST(market_history_test, scores_and_bands_of_known_months)
{
    struct Case {
        int year;
        unsigned month;
        int score;
        maravel::ReadingGroup group;
    };
    using G = maravel::ReadingGroup;
    for (const Case &c : {Case{2007, 1, -37, G::Inflationary}, Case{2009, 1, -404, G::Deflationary},
                          Case{1995, 6, 13, G::Favorable}, Case{2007, 3, -49, G::Inflationary}}) {
        const auto &m = monthOf(c.year, c.month);
        EXPECT_EQ(m.score(), c.score) << c.year << '-' << c.month;
        // Both favorable bands fall into the single Favorable reading group.
        EXPECT_EQ(maravel::groupOf(m.band()), c.group) << c.year << '-' << c.month;
    }
}

TEST(market_history_test, recessions_run_from_the_month_after_the_peak_through_the_trough)
{
    struct Case {
        int year;
        unsigned month;
        bool recession;
    };
    // A recession covers the months after its peak month through its trough month, so a peak in
    // December and a trough the next November make eleven months, January through November.
    for (const Case &c :
         {Case{1970, 1, true}, Case{1970, 11, true}, Case{1970, 12, false}, Case{2007, 12, false},
          Case{2008, 1, true}, Case{2009, 6, true}, Case{2009, 7, false}, Case{2020, 2, false},
          Case{2020, 4, true}, Case{2026, 7, false}}) {
        EXPECT_EQ(monthOf(c.year, c.month).recession, c.recession) << c.year << '-' << c.month;
    }
    int inRecession = 0;
    for (const auto &m : history().months())
        inRecession += m.recession ? 1 : 0;
    // The lengths of the eight recessions in months, 85 in all.
    EXPECT_EQ(inRecession, 11 + 16 + 6 + 16 + 8 + 8 + 18 + 2);
    EXPECT_EQ(history().recessions().size(), 8u);
}

TEST(market_history_test, a_reading_is_compared_with_the_months_of_its_own_group)
{
    struct Case {
        int score;
        EnvironmentBand band;
        int groupMonths, count, recentYear;
        unsigned recentMonth;
    };
    constexpr auto Fav = EnvironmentBand::FavorableRising;
    constexpr auto Inf = EnvironmentBand::Inflationary;
    constexpr auto Def = EnvironmentBand::Deflationary;
    // Counted independently from the scored months (awk over a dump).
    for (const Case &c : {Case{78, Fav, 382, 65, 2022, 7}, Case{0, Fav, 382, 382, 2026, 7},
                          Case{100, EnvironmentBand::FavorableFalling, 382, 1, 1977, 4},
                          Case{-23, Inf, 133, 89, 2025, 4}, Case{0, Inf, 133, 133, 2025, 9},
                          Case{-404, Def, 164, 67, 2022, 1}, Case{0, Def, 164, 164, 2022, 6},
                          Case{-459, Def, 164, 3, 2015, 7}, Case{-460, Def, 164, 0, 0, 0}}) {
        const auto standing = history().standingOf(c.score, c.band);
        EXPECT_EQ(standing.groupMonths, c.groupMonths) << c.score;
        EXPECT_EQ(standing.count, c.count) << c.score;
        // With no matching month there is no most recent one either.
        ASSERT_EQ(standing.mostRecent.has_value(), c.count > 0) << c.score;
        if (standing.mostRecent) {
            EXPECT_EQ(history().months()[*standing.mostRecent].month(),
                      year(c.recentYear) / month(c.recentMonth))
                << c.score;
        }
    }
}

TEST(market_history_test, malformed_sources_are_rejected)
{
    const std::string good = Header + "1970-01-02,93,7.92,7.86\n";
    const std::string cycles = "peak,trough\n1969-12,1970-11\n";
    struct Case {
        std::string monthly;
        std::string recessions;
    };
    // Each source breaks one rule: a wrong column name, a missing or extra column, an impossible
    // month or day, a close that is not a number or is negative, rates summing to zero, a skipped
    // month, or a recession with a missing field, month 00 or a trough before its peak.
    for (const Case &c : {
             Case{"date,close,tbill,note10\n1970-01-02,93,7.92,7.86\n", cycles},
             Case{Header + "1970-01-02,93,7.92\n", cycles},
             Case{Header + "1970-13-02,93,7.92,7.86\n", cycles},
             Case{Header + "1970-02-30,93,7.92,7.86\n", cycles},
             Case{Header + "1970-01-02,9a3,7.92,7.86\n", cycles},
             Case{Header + "1970-01-02,-93,7.92,7.86\n", cycles},
             Case{Header + "1970-01-02,93,7.9251,7.86\n", cycles},
             Case{Header + "1970-01-02,93,7.92,7,86\n", cycles},
             Case{Header + "1970-01-02,93,0,0\n", cycles},
             Case{good + "1970-03-02,90,6.87,6.95\n", cycles},
             Case{good, "peak,trough\n1969-12\n"},
             Case{good, "peak,trough\n1969-12,1970-00\n"},
             Case{good, "peak,trough\n1970-11,1969-12\n"},
         }) {
        // Each case must raise std::runtime_error or a type derived from it.
        EXPECT_THROW(fromText(c.monthly, c.recessions), std::runtime_error)
            << c.monthly << c.recessions;
    }
    // A trailing empty CR LF line is ignored rather than read as a row.
    EXPECT_EQ(fromText(good + "\r\n", cycles).months().size(), 1u);
}
