#pragma once

// Draws a laid-out History chart. The painter holds no state of its own: the
// colours come from the palette, the text from a cache its widget owns.

#include "chart_text.h"
#include "history_layout.h"

#include <QColor>

class QPainter;
class QPalette;

struct ChartColours {
    QColor text;   // labels and legend
    QColor line;   // curves, limits, cursor
    QColor base;   // under the panels
    QColor window; // around them
    QColor grid;
    QColor frame;
    QColor shade; // recessions, laid over the bands
    QColor reading;

    static ChartColours from(const QPalette &palette);
    QColor fill(ChartRole role) const; // a band's tint, the recessions' shade
};

void paintHistoryBackground(QPainter &painter, const HistoryLayout &layout,
                            const maravel::MarketHistory &history, const ChartColours &colours,
                            ChartText &text);
void paintHistoryCursor(QPainter &painter, const HistoryLayout &layout,
                        const maravel::MarketHistory &history, int month,
                        const ChartColours &colours);
