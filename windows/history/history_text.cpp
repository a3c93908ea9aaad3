/*
 * Turns the market record and a reader's figures into the History window's English text: month
 * names, locale-formatted numbers, the one-line readout for a month, the sentences about a
 * reading, about warnings and recessions, and a tab-separated copy of the whole record. Month
 * names always come from a fixed US English locale, while counts, rates and prices follow the
 * locale passed in. The public functions join small helpers from the anonymous namespace. The
 * sentences only word results already worked out by maravel's statistics (standingOf,
 * whatFollowed, recessionWarnings).
 */
#include "history_text.h"

#include <QDate>

#include <cmath>

namespace historytext {
namespace {

// Separator placed between the fields of the readout.
const QString Dot = QStringLiteral(" \u00b7 ");

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString monthText(std::chrono::year_month month, const QString &format)
{
    // Only the month and year are shown, so the day is fixed at 1.
    const QDate first(static_cast<int>(month.year()), static_cast<int>(unsigned(month.month())), 1);
    // A fixed English locale keeps month names the same on every system; for example, March 2020
    // with "MMM yyyy" gives "Mar 2020".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(first, format);
}

QString isoDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())))
        .toString(Qt::ISODate);
}

// "A", "A and B", "A, B and C".
QString listed(const QStringList &items)
{
    // No items give an empty string, and one item gives just that item.
    if (items.size() < 2)
        return items.join(QString());
    // For {A, B, C}, the first two are joined as "A, B", then " and C" is appended.
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

// "Every recession since 1973 followed a warning." Recessions whose peak
// lies before the record cannot have a warning in it, so they are left out.
QString recessionsSentence(const maravel::MarketHistory &history, const QLocale &locale)
{
    // Only recessions whose peak lies inside the record are counted, and the year of the first one
    // returned becomes the "since" year.
    int inRecord = 0;
    int warned = 0;
    std::optional<std::chrono::year_month> firstPeak;
    for (const maravel::RecessionWarning &w : maravel::recessionWarnings(history)) {
        if (!w.peakInRecord)
            continue;
        if (!firstPeak)
            firstPeak = w.recession.peak;
        ++inRecord;
        warned += w.warning ? 1 : 0;
    }
    // With no recession in the record, nothing is appended to the warnings sentence. Each returned
    // sentence starts with a space because it follows a full stop.
    if (!firstPeak)
        return {};
    const QString since = QString::number(static_cast<int>(firstPeak->year()));
    // For example, 6 warned out of 6 gives "Every recession since …", while 5 out of 6 gives "5 of
    // the 6 recessions since …".
    if (warned == inRecord)
        return QStringLiteral(" Every recession since %1 followed a warning.").arg(since);
    return QStringLiteral(" %1 of the %2 recessions since %3 followed a warning.")
        .arg(locale.toString(warned), locale.toString(inRecord), since);
}

} // namespace

QString monthYear(std::chrono::year_month month)
{
    return monthText(month, QStringLiteral("MMM yyyy"));
}

QString fullMonthYear(std::chrono::year_month month)
{
    return monthText(month, QStringLiteral("MMMM yyyy"));
}

QString monthSpan(std::chrono::year_month first, std::chrono::year_month last)
{
    return monthYear(first) + QStringLiteral(" \u2013 ") + monthYear(last);
}

QString close(maravel::Cents cents, const QLocale &locale)
{
    // Converts cents to a decimal with two places; 123456 gives "1,234.56" in a locale that groups
    // digits with commas.
    return locale.toString(static_cast<double>(cents) / 100, 'f', 2);
}

QString rate(maravel::FixedPoint4 rate, const QLocale &locale)
{
    return locale.toString(rate.toDouble(), 'f', 3);
}

QString groupName(maravel::EnvironmentBand band)
{
    return fromStd(maravel::groupName(maravel::groupOf(band)));
}

QString horizon(int months)
{
    return QString::number(months);
}

QString percent(double share, const QLocale &locale)
{
    // The share is a fraction: 0.1234 gives "12.3%".
    return locale.toString(share * 100, 'f', 1) + QLatin1Char('%');
}

QString signedPercent(double change, const QLocale &locale)
{
    const QString number = locale.toString(change * 100, 'f', 1);
    // Only positive changes get an explicit sign, since toString already puts the sign on negative
    // numbers; 0.052 gives "+5.2%", and zero gives "0.0%".
    return (change > 0 ? locale.positiveSign() + number : number) + QLatin1Char('%');
}

QString tally(const maravel::Tally &tally, const QLocale &locale)
{
    QString text =
        QStringLiteral("%1 of %2").arg(locale.toString(tally.hits), locale.toString(tally.months));
    // With no months, the percentage is left out, which also avoids dividing by zero. For 3 of 8,
    // lround(37.5) gives " (38%)".
    if (tally.months > 0)
        text += QStringLiteral(" (%1%)").arg(
            locale.toString(std::lround(100.0 * tally.hits / tally.months)));
    return text;
}

QString readout(const maravel::MonthRecord &m, const QLocale &locale)
{
    QString text =
        monthYear(m.month()) + Dot + QStringLiteral("T-bill ") + rate(m.assessment.bill, locale) +
        Dot + QStringLiteral("10-year ") + rate(m.assessment.note, locale) + Dot +
        QStringLiteral("Maravel ") + locale.toString(m.score()) + QStringLiteral(", ") +
        groupName(m.band()) + Dot + QStringLiteral("S&P 500 ") + close(m.sp500, locale) + Dot +
        QStringLiteral("model ") +
        percent(maravel::termSpreadRecessionChance(m.assessment.bill, m.assessment.note), locale);
    // The "recession" field appears only for months flagged as being in a recession.
    if (m.recession)
        text += Dot + QStringLiteral("recession");
    return text;
}

QString readingSentence(const maravel::MarketHistory &history, const Reading &reading,
                        const QLocale &locale)
{
    const auto &months = history.months();
    const QString group = groupName(reading.band);
    // standing supplies the month count for the reading's group, how many of those months met the
    // threshold, and an optional index of the most recent one into months().
    const auto standing = history.standingOf(reading.score, reading.band);
    const bool favorable = maravel::groupOf(reading.band) == maravel::ReadingGroup::Favorable;
    // Only the wording depends on the group here: favourable readings are phrased as "or higher"
    // and the others as "or lower".
    const QString threshold =
        locale.toString(reading.score) +
        (favorable ? QStringLiteral(" or higher") : QStringLiteral(" or lower"));
    QString sentence =
        QStringLiteral("Your reading: %1, %2. Of the %3 %2 months since %4, ")
            .arg(locale.toString(reading.score), group, locale.toString(standing.groupMonths),
                 fullMonthYear(*history.series().firstMonth()));
    // The ending depends on the count: "none" when no month qualifies, "only <month>" for exactly
    // one, and otherwise the count plus the most recent month.
    if (!standing.mostRecent)
        return sentence + QStringLiteral("none read %1.").arg(threshold);
    const QString recent = fullMonthYear(months[*standing.mostRecent].month());
    if (standing.count == 1)
        return sentence + QStringLiteral("only %1 read %2.").arg(recent, threshold);
    return sentence + QStringLiteral("%1 read %2; the most recent was %3.")
                          .arg(locale.toString(standing.count), threshold, recent);
}

QString readingsLikeSentence(const maravel::MarketHistory &history, const Reading &reading,
                             const QLocale &locale)
{
    const maravel::WhatFollowed f =
        maravel::whatFollowed(history, [&](const maravel::MonthRecord &m) {
            return maravel::readsLike(m.assessment, reading.score, reading.band);
        });
    QString text;
    // When no month reads like the reading, none of the tallies are reported.
    if (f.months == 0) {
        text = QStringLiteral("Readings like yours: none in the record.");
    } else {
        text = QStringLiteral("Readings like yours: %1 months. A recession began within %2 months "
                              "after %3 and within %4 months after %5. The S&P 500 was higher a "
                              "year later after %6")
                   .arg(locale.toString(f.months), horizon(maravel::NearHorizonMonths),
                        tally(f.recessionWithin12, locale), horizon(maravel::FarHorizonMonths),
                        tally(f.recessionWithin24, locale), tally(f.higherAYearLater, locale));
        // The median change is added only when whatFollowed produced one.
        if (f.medianChange)
            text +=
                QStringLiteral(", median change %1").arg(signedPercent(*f.medianChange, locale));
        text += QLatin1Char('.');
    }
    // The term-spread sentence is added whenever the reading carries rates, even if no month in
    // the record matched it.
    if (reading.rates) {
        const auto rate = [&](maravel::FixedPoint4 r) {
            // Shortest form echoes the rates as given, so 4.5 stays "4.5" rather than "4.500".
            return locale.toString(r.toDouble(), 'f', QLocale::FloatingPointShortest);
        };
        text += QStringLiteral(" The term-spread model gives %1 for a recession within %2 months "
                               "at %3 and %4.")
                    .arg(percent(maravel::termSpreadRecessionChance(reading.rates->bill,
                                                                    reading.rates->note),
                                 locale),
                         horizon(maravel::NearHorizonMonths), rate(reading.rates->bill),
                         rate(reading.rates->note));
    }
    return text;
}

QString warningsSentence(const maravel::MarketHistory &history,
                         const std::vector<maravel::Warning> &warnings, const QLocale &locale)
{
    using maravel::WarningOutcome;
    int outside = 0;
    int followed = 0;
    QStringList notFollowed;
    QStringList tooSoon;
    for (const maravel::Warning &w : warnings) {
        // w.first is used as an index into months().
        const QString first = fullMonthYear(history.months()[w.first].month());
        // outside counts every warning that did not begin during a recession, and followed counts
        // the subset that led to a recession within the window. Warnings with no recession, or too
        // recent to judge, are listed by their first month.
        outside += w.outcome != WarningOutcome::BeganDuringRecession ? 1 : 0;
        followed += w.outcome == WarningOutcome::RecessionWithin24 ? 1 : 0;
        if (w.outcome == WarningOutcome::NoRecessionWithin24)
            notFollowed << first;
        else if (w.outcome == WarningOutcome::TooSoonToTell)
            tooSoon << first;
    }
    QString text =
        QStringLiteral("Of the %1 %2 that began outside a recession, %3 %4 followed by a recession "
                       "within %5 months")
            .arg(locale.toString(outside),
                 outside == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"),
                 locale.toString(followed),
                 followed == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                 horizon(maravel::WarningWindowMonths));
    // With one such warning this reads, for example, "; March 1990 was not".
    if (!notFollowed.isEmpty())
        text += QStringLiteral("; %1 %2 not")
                    .arg(listed(notFollowed),
                         notFollowed.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    if (!tooSoon.isEmpty())
        text += QStringLiteral("; for %1 it is too soon to tell").arg(listed(tooSoon));
    return text + QLatin1Char('.') + recessionsSentence(history, locale);
}

QString tabSeparated(const maravel::MarketHistory &history, const QLocale &regional)
{
    // Works on a copy with group separators turned off, so a price like 1234.56 stays a single
    // field when pasted into a spreadsheet; the decimal mark still follows the locale.
    QLocale locale = regional;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = QStringLiteral("Date\tS&P 500\t90-day T-bill rate\t10-year Treasury rate\t"
                                  "Maravel\tBand\tRecession\n");
    for (const maravel::MonthRecord &m : history.months()) {
        // One row per month, in the same column order as the header.
        text += isoDate(m.date) + QLatin1Char('\t') + close(m.sp500, locale) + QLatin1Char('\t') +
                rate(m.assessment.bill, locale) + QLatin1Char('\t') +
                rate(m.assessment.note, locale) + QLatin1Char('\t') + locale.toString(m.score()) +
                QLatin1Char('\t') + groupName(m.band()) + QLatin1Char('\t') +
                (m.recession ? QStringLiteral("yes") : QStringLiteral("no")) + QLatin1Char('\n');
    }
    return text;
}

} // namespace historytext
