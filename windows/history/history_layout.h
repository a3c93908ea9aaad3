#pragma once

// Where everything in the History chart goes, worked out from the size, the
// font and the record alone: the panels, the axes and their labels, the
// legend, the runs of bands and recessions. Nothing here paints, so the
// layout can be checked on its own.

#include "chart_text.h"
#include "market_history.h"

#include <QLocale>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// A text and the box it takes, placed.
struct ChartLabel {
    QRectF box;
    QString text;
};

// What a legend entry or a painted element stands for; the painter picks its
// colour from the palette.
enum class ChartRole { Favorable, Inflationary, Deflationary, Recession, Curve, Reading };

struct LegendEntry {
    ChartRole role;
    QRectF swatch;
    ChartLabel caption;
};

// Months first to end (one past the last) drawn as one block.
struct MonthRun {
    int first = 0;
    int end = 0;
    ChartRole role = ChartRole::Favorable;
};

struct HistoryLayout {
    QSizeF size;
    qreal lineHeight = 0;
    qreal em = 0;
    QRectF top;    // the Maravel value
    QRectF bottom; // the S&P 500
    int monthCount = 0;
    double logLow = 0;
    double logHigh = 1;
    qreal fixedHeight = 0; // all but the panels

    std::vector<LegendEntry> legend;
    ChartLabel valueTitle;
    ChartLabel priceTitle;
    std::vector<ChartLabel> credit; // one line or two
    std::vector<ChartLabel> valueLabels;
    std::vector<ChartLabel> priceLabels;
    std::vector<ChartLabel> yearLabels;
    std::vector<qreal> valueGrid; // y of the levels between the limits
    std::vector<qreal> limits;    // y of 0 and 100
    std::vector<qreal> priceGrid;
    std::vector<QRectF> majorTicks;
    std::vector<QRectF> minorTicks;
    std::vector<MonthRun> bands;
    std::vector<MonthRun> recessions;
    std::optional<qreal> readingY;

    qreal columnWidth() const { return top.width() / std::max(monthCount, 1); }
    qreal left(int month) const { return top.left() + month * columnWidth(); }
    qreal centre(int month) const { return left(month) + columnWidth() / 2; }
    qreal zeroY() const;
    qreal valueY(int value) const;
    qreal priceY(double price) const;
    int monthAt(qreal x) const; // clamped to the record
};

HistoryLayout layOutHistory(QSizeF size, ChartText &text, const maravel::MarketHistory &history,
                            const QLocale &locale, std::optional<int> reading);

// The smallest size at which nothing is clipped.
QSizeF smallestHistorySize(ChartText &text, const maravel::MarketHistory &history,
                           const QLocale &locale, bool withReading);

// A window's opening size: its preferred size, shrunk to fit the available
// area with its frame, but never below its minimum.
QSize openingSize(QSize preferred, QSize minimum, QSize available, QMargins frame);
