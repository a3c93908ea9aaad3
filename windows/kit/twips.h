#pragma once

#include <QRect>
#include <QSize>

// Layouts are given in twips, 1/1440 inch: 15 to a logical pixel. Qt scales
// logical pixels for high-DPI screens, so this is the only conversion needed.
namespace twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

constexpr QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// A size or a rectangle given in twips, as the layout tables give them.
constexpr QSize size(QSize twips)
{
    return size(twips.width(), twips.height());
}

constexpr QRect rect(QRect twips)
{
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace twips
