#pragma once

#include "number_format.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The user's regional settings, for numbers, dates and times.
namespace regional {

// A process without a locale (C or POSIX) gets the American forms, which its
// numbers already follow; Qt's C locale would otherwise spell out the month.
inline QLocale locale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : locale;
}

inline maravel::NumberFormat numberFormat()
{
    const QLocale l = locale();
    return {l.decimalPoint().toStdString(), l.groupSeparator().toStdString()};
}

inline QString shortDate(QDate date)
{
    return locale().toString(date, QLocale::ShortFormat);
}

inline QString shortTime(QTime time)
{
    return locale().toString(time, QLocale::ShortFormat);
}

} // namespace regional
