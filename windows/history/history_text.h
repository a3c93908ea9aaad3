#pragma once

// The History window's words and numbers: numbers in the user's region (the
// locale given), month names in US English.

#include "market_history.h"
#include "warnings.h"
#include "what_followed.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace historytext {

// A score and its band, as an index window showed them, and the two rates
// as the engine read them where the window had them.
struct Reading {
    struct Rates {
        maravel::FixedPoint4 bill;
        maravel::FixedPoint4 note;
    };
    int score = 0;
    maravel::EnvironmentBand band = maravel::EnvironmentBand::FavorableRising;
    std::optional<Rates> rates;
};

QString monthYear(std::chrono::year_month month);     // "Jul 2026"
QString fullMonthYear(std::chrono::year_month month); // "July 2026"
QString monthSpan(std::chrono::year_month first,
                  std::chrono::year_month last);                // "Nov 2022 – Sep 2025"
QString close(maravel::Cents cents, const QLocale &locale);     // "7,483.23", always two decimals
QString rate(maravel::FixedPoint4 rate, const QLocale &locale); // "3.700"
QString groupName(maravel::EnvironmentBand band);               // "favorable"
// A horizon in months as the texts name it, in plain digits like the years
// beside it: "12".
QString horizon(int months);

QString percent(double share, const QLocale &locale);              // 0.166 -> "16.6%"
QString signedPercent(double change, const QLocale &locale);       // 0.103 -> "+10.3%"
QString tally(const maravel::Tally &tally, const QLocale &locale); // "58 of 131 (44%)"

// "Jul 2026 · T-bill 3.700 · 10-year 4.475 · Maravel 30, favorable · S&P 500 7,483.23 ·
// model 16.6%", then " · recession" for a month inside one.
QString readout(const maravel::MonthRecord &month, const QLocale &locale);

// "Your reading: 78, favorable. Of the 384 favorable months since January 1970, 65 read
// 78 or higher; the most recent was July 2022."
QString readingSentence(const maravel::MarketHistory &history, const Reading &reading,
                        const QLocale &locale);

// "Readings like yours: 65 months. A recession began within 12 months after 0 of 65 ..."
QString readingsLikeSentence(const maravel::MarketHistory &history, const Reading &reading,
                             const QLocale &locale);

// "Of the 8 warnings that began outside a recession, 6 were followed by a recession within 24
// months; September 1998 and November 2022 were not. Every recession since 1973 followed a
// warning." The warnings are those of the history, as warnings() gives them.
QString warningsSentence(const maravel::MarketHistory &history,
                         const std::vector<maravel::Warning> &warnings, const QLocale &locale);

// A header line and a line per month, tab-separated, ISO dates and numbers in
// the user's region without group separators, so that a spreadsheet of that
// region reads them as numbers.
QString tabSeparated(const maravel::MarketHistory &history, const QLocale &locale);

} // namespace historytext
