#pragma once

#include "number_format.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The user's regional settings, for numbers, dates and times.
namespace regional {

// The locale the C library would take dates and times from.
inline QString timeCategory()
{
    for (const char *variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// A C language still lets LC_TIME name a locale for dates and times. A
// process without any locale (C or POSIX throughout) gets the American forms,
// which its numbers already follow; Qt's C locale would otherwise spell out
// the month.
inline QLocale locale()
{
    const QLocale locale;
    if (locale.language() != QLocale::C)
        return locale;
    const QLocale time(timeCategory());
    return time.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : time;
}

// The locale numbers are read and written in. Qt takes it from LC_NUMERIC
// even when the language is C, and its C locale writes numbers the American
// way, so no substitution is needed here.
inline QLocale numberLocale()
{
    return QLocale();
}

// The one source of the separators the engine reads rates with.
inline maravel::NumberFormat numberFormat()
{
    const QLocale l = numberLocale();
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
