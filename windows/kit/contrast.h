#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Legibility of text against what lies behind it, measured as the contrast
// ratio of the two colours' relative luminances: 1 for none, 21 for black on
// white. Body text reads from 4.5, large text from 3.
namespace contrast {

inline constexpr double BodyText = 4.5;
inline constexpr double LargeText = 3.0;

// A partly transparent colour as it shows over an opaque background.
inline QColor over(const QColor &colour, const QColor &background)
{
    const double a = colour.alphaF();
    const auto mix = [a](double top, double under) { return a * top + (1 - a) * under; };
    return QColor::fromRgbF(static_cast<float>(mix(colour.redF(), background.redF())),
                            static_cast<float>(mix(colour.greenF(), background.greenF())),
                            static_cast<float>(mix(colour.blueF(), background.blueF())));
}

inline double luminance(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double ratio(const QColor &text, const QColor &background)
{
    const double a = luminance(over(text, background));
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour part of the way from text to background, as near the background
// as it can be while still reading at the goal: a muted text that stays
// legible. Text that already falls short is returned as it is.
inline QColor muted(const QColor &text, const QColor &background, double goal)
{
    const QColor solid = over(text, background);
    QColor best = solid;
    constexpr int Steps = 64;
    for (int step = 1; step <= Steps; ++step) {
        const double t = static_cast<double>(step) / Steps;
        const auto mix = [t](int from, int to) { return qRound(from + t * (to - from)); };
        const QColor candidate(mix(solid.red(), background.red()),
                               mix(solid.green(), background.green()),
                               mix(solid.blue(), background.blue()));
        if (ratio(candidate, background) < goal)
            break;
        best = candidate;
    }
    return best;
}

} // namespace contrast
