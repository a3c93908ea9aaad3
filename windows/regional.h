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

// The one source of the separators the engine reads rates with. Qt takes
// them from LC_NUMERIC even when the language is C, and its C locale writes
// numbers the American way, so no substitution is needed here.
inline maravel::NumberFormat numberFormat()
{
    const QLocale l;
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
