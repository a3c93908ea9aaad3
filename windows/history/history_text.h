#pragma once

// The History window's words and numbers: numbers in the user's region (the
// locale given), month names in US English.

#include "market_history.h"

#include <QLocale>
#include <QString>

namespace historytext {

// A score and its band, as an index window showed them.
struct Reading {
    int score = 0;
    maravel::EnvironmentBand band = maravel::EnvironmentBand::FavorableRising;
};

QString monthYear(std::chrono::year_month month);               // "Jul 2026"
QString fullMonthYear(std::chrono::year_month month);           // "July 2026"
QString close(maravel::Cents cents, const QLocale &locale);     // "7,483.23", always two decimals
QString rate(maravel::FixedPoint4 rate, const QLocale &locale); // "3.700"
QString groupName(maravel::EnvironmentBand band);               // "favorable"

// "Jul 2026 · T-bill 3.700 · 10-year 4.475 · Maravel 30, favorable · S&P 500 7,483.23",
// then " · recession" for a month inside one.
QString readout(const maravel::MonthRecord &month, const QLocale &locale);

// "Your reading: 78, favorable. Of the 384 favorable months since January 1970, 65 read
// 78 or higher; the most recent was July 2022."
QString readingSentence(const maravel::MarketHistory &history, const Reading &reading,
                        const QLocale &locale);

// A header line and a line per month, tab-separated, ISO dates and numbers in
// the user's region without group separators, so that a spreadsheet of that
// region reads them as numbers.
QString tabSeparated(const maravel::MarketHistory &history, const QLocale &locale);

} // namespace historytext
