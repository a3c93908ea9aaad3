#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <vector>

// The middle of the runs, so one slow run (a page-in, another build on the
// machine) does not move the figure; the mean of the middle two for an even count.
template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Without a display, and with no platform chosen, the benchmarks draw
// offscreen rather than fail to start; a named platform is kept so figures
// can be taken on a real screen too.
inline void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
