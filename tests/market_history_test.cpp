// The History window's data: the extended monthly series scored by the
// engine, agreeing with the Sample Data table where the two overlap, with the
// recessions mapped onto months.

#include "market_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::ifstream openSource(const std::string &relativePath)
{
    std::ifstream file(std::string(SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    EXPECT_TRUE(file) << relativePath;
    return file;
}

const maravel::MarketHistory &history()
{
    static const maravel::MarketHistory loaded = [] {
        auto monthly = openSource("tools/data/monthly-1970-latest.csv");
        auto recessions = openSource("tools/data/recessions.csv");
        return maravel::MarketHistory(monthly, recessions);
    }();
    return loaded;
}

const maravel::HistoryMonth &monthOf(int year, int month)
{
    const auto &months = history().months();
    const std::size_t index = static_cast<std::size_t>((year - 1970) * 12 + month - 1);
    EXPECT_LT(index, months.size());
    const auto &found = months.at(index);
    EXPECT_EQ(found.year, year);
    EXPECT_EQ(found.month, month);
    return found;
}

std::string line(const maravel::HistoryMonth &m)
{
    return m.figures.date + '\t' + m.figures.sp500 + '\t' + m.figures.bill + '\t' + m.figures.note +
           '\t' + std::to_string(m.score);
}

} // namespace

TEST(market_history_test, has_every_month_from_1970_to_july_2026)
{
    const auto &months = history().months();
    ASSERT_EQ(months.size(), 679u);
    for (std::size_t i = 0; i < months.size(); ++i) {
        EXPECT_EQ(months[i].year * 12 + months[i].month - 1, 1970 * 12 + static_cast<int>(i))
            << months[i].figures.isoDate;
    }
    EXPECT_EQ(line(months.front()), "2-Jan-70\t93\t7.920\t7.860\t-23");
    EXPECT_EQ(line(months[400]), "1-May-03\t916.3\t1.077\t3.856\t-94");
    EXPECT_EQ(line(months.back()), "1-Jul-26\t7483.23\t3.700\t4.475\t30");
}

TEST(market_history_test, first_400_months_are_the_sample_data_table)
{
    std::ifstream table = openSource("assets/sample_data.txt");
    std::string row;
    for (int header = 0; header < 4; ++header)
        std::getline(table, row);
    std::size_t i = 0;
    while (std::getline(table, row)) {
        ASSERT_LT(i, history().months().size());
        EXPECT_EQ(line(history().months()[i]) + '\r', row);
        ++i;
    }
    EXPECT_EQ(i, 400u);
}

TEST(market_history_test, scores_and_bands_of_known_months)
{
    struct Case {
        int year, month, score;
        std::string_view band;
    };
    for (const Case &c : {Case{2007, 1, -37, "inflationary"}, Case{2009, 1, -404, "deflationary"},
                          Case{1995, 6, 13, "favorable"}, Case{1999, 4, 27, "favorable"},
                          Case{2007, 3, -49, "inflationary"}}) {
        const auto &m = monthOf(c.year, c.month);
        EXPECT_EQ(m.score, c.score) << m.figures.isoDate;
        EXPECT_EQ(maravel::bandName(m.band), c.band) << m.figures.isoDate;
    }
    // The guide's worked example keeps its published rates, not the source's.
    EXPECT_EQ(line(monthOf(1999, 4)), "1-Apr-99\t1293.72\t4.290\t5.130\t27");
    EXPECT_EQ(monthOf(2007, 3).figures.sp500, "1403.17");
}

TEST(market_history_test, recessions_run_from_the_month_after_the_peak_through_the_trough)
{
    struct Case {
        int year, month;
        bool recession;
    };
    for (const Case &c :
         {Case{1970, 1, true}, Case{1970, 11, true}, Case{1970, 12, false}, Case{2007, 12, false},
          Case{2008, 1, true}, Case{2008, 6, true}, Case{2009, 6, true}, Case{2009, 7, false},
          Case{2010, 1, false}, Case{2020, 2, false}, Case{2020, 4, true}, Case{2026, 7, false}}) {
        EXPECT_EQ(monthOf(c.year, c.month).recession, c.recession) << c.year << '-' << c.month;
    }
    int inRecession = 0;
    for (const auto &m : history().months())
        inRecession += m.recession ? 1 : 0;
    EXPECT_EQ(inRecession, 11 + 16 + 6 + 16 + 8 + 8 + 18 + 2);
}

TEST(market_history_test, standing_counts_months_as_far_out_on_the_same_side)
{
    struct Case {
        int score, count, recentYear, recentMonth;
    };
    // Counted independently from the copied data (awk over the tab-separated text).
    for (const Case &c : {Case{78, 65, 2022, 7}, Case{0, 384, 2026, 7}, Case{100, 1, 1977, 4},
                          Case{-49, 196, 2024, 10}, Case{-459, 3, 2015, 7}, Case{-460, 0, 0, 0}}) {
        const auto standing = history().standingOf(c.score);
        EXPECT_EQ(standing.count, c.count) << c.score;
        ASSERT_EQ(standing.mostRecent.has_value(), c.count > 0) << c.score;
        if (standing.mostRecent) {
            const auto &m = history().months()[*standing.mostRecent];
            EXPECT_EQ(m.year * 100 + m.month, c.recentYear * 100 + c.recentMonth) << c.score;
        }
    }
    EXPECT_EQ(history().standingOf(101).count, 0);
    EXPECT_FALSE(history().standingOf(101).mostRecent);
}

TEST(market_history_test, tab_separated_data_has_a_header_and_a_line_per_month)
{
    const std::string text = history().tabSeparated();
    std::istringstream lines(text);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first, "DATE\tS&P500\t90 Day T-Bill Rate\t10 Year Treasury Rate\tMaravel\tBand");
    int count = 0;
    for (std::string row; std::getline(lines, row); ++count)
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 5) << row;
    EXPECT_EQ(count, 679);
    EXPECT_NE(text.find("\n1-Apr-99\t1293.72\t4.290\t5.130\t27\tfavorable\n"), std::string::npos);
    EXPECT_NE(text.find("\n2-Jan-09\t931.8\t0.085\t2.416\t-404\tdeflationary\n"),
              std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST(market_history_test, malformed_sources_are_rejected)
{
    const char *goodMonthly = "date,sp500,tbill,note10\n1970-01-02,93,7.92,7.86\n";
    const char *goodRecessions = "peak,trough\n1969-12,1970-11\n";
    struct Case {
        const char *monthly;
        const char *recessions;
    };
    for (const Case &c :
         {Case{"date,sp500,tbill,note10\n1970-01-02,93,7.92\n", goodRecessions},
          Case{"date,sp500,tbill,note10\n1970-13-02,93,7.92,7.86\n", goodRecessions},
          Case{"date,sp500,tbill,note10\n1970-01-02,93,7.9251,7.86\n", goodRecessions},
          Case{goodMonthly, "peak,trough\n1969-12\n"},
          Case{goodMonthly, "peak,trough\n1969-12,1970-00\n"}}) {
        std::istringstream monthly(c.monthly);
        std::istringstream recessions(c.recessions);
        EXPECT_THROW(maravel::MarketHistory(monthly, recessions), std::runtime_error)
            << c.monthly << c.recessions;
    }
    std::istringstream monthly(goodMonthly);
    std::istringstream recessions(goodRecessions);
    EXPECT_EQ(maravel::MarketHistory(monthly, recessions).months().size(), 1u);
}
