/*
 * Paints the history as two stacked panels. The upper panel shows each month's score over
 * band-coloured tints, with the scale compressed below zero. The lower panel shows the S&P 500 on
 * a log scale, and recessions are shaded across both. frameFor turns the widget size and cached
 * font metrics into a Frame, which maps month indices to x and scores or prices to y; painting and
 * mouse hit tests both go through it. paintEvent keeps the costly background (tints, grid, labels,
 * legend and curves) in an image that is dropped on resize or on a change of font, palette, style
 * or reading, and it draws only the cursor afresh each time. Keys and the mouse move the cursor
 * through setCursorMonth, which clamps it and emits cursorMoved.
 */
#include "history_chart.h"

#include "market_history.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Band and marker colours from a palette that colour-blind readers tell
// apart (Okabe and Ito); the chart lays them over the base colour as tints,
// so they suit light and dark colour schemes alike.
const QColor FavorableColour(0, 158, 115);
const QColor InflationaryColour(230, 159, 0);
const QColor DeflationaryColour(0, 114, 178);
const QColor ReadingColour(170, 51, 119);
constexpr int TintAlpha = 90;
constexpr int RecessionAlpha = 45;

// The favourable range 0 to 100 takes this share of the top panel; the
// negative values, down to NegativeFloor, are squeezed into the rest.
constexpr qreal PositiveShare = 0.55;
constexpr int NegativeFloor = -500;
constexpr qreal TopPanelShare = 0.6;

constexpr QSize PreferredTwips(13200, 7200);
constexpr QSize SmallestTwips(6000, 4500);

const QString MaravelTitle = QStringLiteral("Maravel value (below 0 on a compressed scale)");
const QString MarketTitle = QStringLiteral("S&P 500 (logarithmic scale)");
const QString Credit = QStringLiteral(
    "Data: Yahoo Finance historical data (S&P 500, CBOE ^IRX, ^TNX); recessions: NBER");

// One colour laid over another at the given opacity, worked out here so that
// the chart is filled with opaque colour, which paints several times faster.
QColor mixed(const QColor &over, const QColor &under, int alpha)
{
    // Each channel is a weighted mean rounded to nearest. With alpha 90, over 0 and under 255
    // gives (0 + 255·165 + 127) / 255 = 165.
    const auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

QColor tint(const QColor &colour, const QColor &base)
{
    return mixed(colour, base, TintAlpha);
}

// Grid lines, ticks and frames are all upright or level: filled as thin
// rectangles they cost a memory fill rather than a line drawing each.
QRectF level(qreal left, qreal right, qreal y)
{
    // One pixel tall and centred on y, so a line at y = 10 covers 9.5 to 10.5.
    return QRectF(left, y - 0.5, right - left, 1);
}

QRectF upright(qreal x, qreal top, qreal bottom)
{
    return QRectF(x - 0.5, top, 1, bottom - top);
}

void fillAll(QPainter &painter, const std::vector<QRectF> &rects, const QColor &colour)
{
    for (const QRectF &r : rects)
        painter.fillRect(r, colour);
}

QColor bandColour(maravel::EnvironmentBand band)
{
    // Both favorable bands share one colour, so paintBackground's runs of equal colour carry
    // straight across the peak.
    switch (band) {
    case maravel::EnvironmentBand::Inflationary:
        return InflationaryColour;
    case maravel::EnvironmentBand::Deflationary:
        return DeflationaryColour;
    case maravel::EnvironmentBand::FavorableRising:
    case maravel::EnvironmentBand::FavorableFalling:
        break;
    }
    return FavorableColour;
}

QColor faded(QColor colour, int alpha)
{
    // The colour is taken by value, so the caller's own colour keeps its alpha.
    colour.setAlpha(alpha);
    return colour;
}

// Antialiased lines one device pixel wide take Qt's fast path; wider ones
// go through its stroker, where separate segments with square ends (which
// cover the joins) paint several times faster than a polyline.
void drawCurve(QPainter &painter, const std::vector<QPointF> &points, const QColor &colour)
{
    // At a ratio of 1 or less, a one-pixel pen is one device pixel wide, so the plain polyline
    // stays on the fast path.
    if (painter.device()->devicePixelRatioF() <= 1) {
        painter.setPen(QPen(colour, 1));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    std::vector<QLineF> segments;
    segments.reserve(points.size());
    // n points give n − 1 segments; fewer than two points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.emplace_back(points[i - 1], points[i]);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

} // namespace

// Where everything goes at one widget size: the legend and panel rectangles, the width of a
// month's column, and the log10 range of the price axis.
struct HistoryChart::Frame {
    QSize size;
    qreal lineHeight = 0;
    qreal em = 0;
    QRectF legend;
    QRectF top;
    QRectF bottom;
    qreal columnWidth = 0;
    double logLow = 0;
    double logHigh = 1;

    // Month i starts i columns from the top panel's left edge. Both panels share that edge and
    // width, so the curves and the cursor line up across them.
    qreal left(int month) const { return top.left() + month * columnWidth; }
    qreal centre(int month) const { return left(month) + columnWidth / 2; }

    // Zero sits at PositiveShare of the way down the top panel: a panel from y 100 to 300 puts
    // zero at 210.
    qreal zeroY() const { return top.top() + top.height() * PositiveShare; }

    // Positive values scale linearly up to 100 at the panel top, and negatives down to
    // NegativeFloor at the bottom. With that panel, 50 maps to 210 − 110·0.5 = 155 and −250 to 210
    // + 90·0.5 = 255. Values past either end fall outside the panel, where the clip in
    // paintBackground cuts them off.
    qreal valueY(int value) const
    {
        if (value >= 0)
            return zeroY() - (zeroY() - top.top()) * value / 100.0;
        return zeroY() + (top.bottom() - zeroY()) * value / double(NegativeFloor);
    }

    qreal priceY(double price) const
    {
        // share is the price's place between logLow and logHigh, so a price at 10^logLow lands on
        // the bottom edge. Prices must be positive for log10.
        const double share = (std::log10(price) - logLow) / (logHigh - logLow);
        return bottom.bottom() - bottom.height() * share;
    }
};

HistoryChart::HistoryChart(const maravel::MarketHistory &history, QWidget *parent)
    : QWidget(parent), m_history(history), m_cursor(static_cast<int>(history.months().size()) - 1)
{
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QStringLiteral("Maravel history chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateMetrics();
    const auto &months = history.months();
    const auto [lowest, highest] =
        std::minmax_element(months.begin(), months.end(),
                            [](const auto &a, const auto &b) { return a.sp500 < b.sp500; });
    // The log scale needs a positive floor, so the range is taken only when the lowest price is
    // above zero; otherwise m_lowestPrice and m_highestPrice keep their initial values.
    if (lowest != months.end() && lowest->sp500 > 0) {
        m_lowestPrice = lowest->sp500;
        m_highestPrice = highest->sp500;
    }
}

HistoryChart::~HistoryChart() = default;

void HistoryChart::setCursorMonth(int index)
{
    const int last = static_cast<int>(m_history.months().size()) - 1;
    // Requests past either end, such as Left on the first month or a point left of the panel,
    // settle on the nearest month. An unchanged month neither repaints nor emits.
    index = std::clamp(index, 0, last);
    if (index == m_cursor)
        return;
    m_cursor = index;
    update();
    emit cursorMoved(index);
}

void HistoryChart::setReading(std::optional<int> score)
{
    m_reading = score;
    // The reading's line and legend entry are part of the cached background, so the image must be
    // redrawn.
    m_background = QImage();
    update();
}

QSize HistoryChart::sizeHint() const
{
    return twips::size(PreferredTwips);
}

QSize HistoryChart::minimumSizeHint() const
{
    return twips::size(SmallestTwips);
}

HistoryChart::Frame HistoryChart::frameFor(QSize size) const
{
    Frame f;
    f.size = size;
    f.lineHeight = m_lineHeight;
    f.em = m_em;
    const qreal gap = f.lineHeight / 2;
    const qreal left = m_labelWidth + f.em;
    const qreal right = size.width() - 1.5 * f.em;
    // Columns start an em after the value labels and stop 1.5 em short of the right edge; the
    // width never falls below one pixel.
    const qreal width = std::max<qreal>(right - left, 1);

    f.legend = QRectF(left, gap, width, f.lineHeight);
    // Under the legend: a title line, the top panel, a gap and a title line,
    // the bottom panel, then a line of years and the credit line.
    const qreal fixed = gap + f.lineHeight + gap + f.lineHeight + gap + f.lineHeight +
                        1.25 * f.lineHeight + f.lineHeight + gap;
    // fixed is four half-line gaps plus 5.25 lines. With lineHeight 20 that is 40 + 105 = 145,
    // leaving 455 of a 600-pixel height: 273 for the top panel and 182 for the bottom.
    const qreal panels = std::max<qreal>(size.height() - fixed, 2);
    const qreal topY = f.legend.bottom() + gap + f.lineHeight;
    f.top = QRectF(left, topY, width, panels * TopPanelShare);
    f.bottom =
        QRectF(left, f.top.bottom() + gap + f.lineHeight, width, panels * (1 - TopPanelShare));

    // Each month gets an equal share of the width: 600 months across 1200 pixels give 2 pixels
    // each.
    f.columnWidth = width / std::max<qreal>(static_cast<qreal>(m_history.months().size()), 1);
    // The price range is widened to 0.8 times the lowest and 1.25 times the highest price, so the
    // curve stays clear of both panel edges.
    f.logLow = std::log10(m_lowestPrice * 0.8);
    f.logHigh = std::log10(m_highestPrice * 1.25);
    return f;
}

int HistoryChart::monthAt(qreal x) const
{
    const Frame f = frameFor(size());
    // x is floored into a column index. Points left of the panel give negative indices and points
    // past it give indices beyond the last month, both of which setCursorMonth clamps.
    return static_cast<int>(std::floor((x - f.top.left()) / f.columnWidth));
}

const QStaticText &HistoryChart::staticLabel(const QString &text) const
{
    // Shared by every chart: each new window finds its labels laid out.
    static QHash<QString, QStaticText> labels;
    // The font key is part of the cache key, so the same text in another font is laid out anew.
    // Entries stay for the life of the program.
    const QString key = m_fontKey + QLatin1Char('\n') + text;
    auto found = labels.find(key);
    if (found == labels.end()) {
        QStaticText label(text);
        label.setTextFormat(Qt::PlainText);
        // Prepared with the widget's font and no transform, to match the unscaled painter it is
        // drawn with.
        label.prepare(QTransform(), font());
        found = labels.insert(key, label);
    }
    return *found;
}

void HistoryChart::drawLabel(QPainter &painter, const QRectF &box, int flags,
                             const QString &text) const
{
    const QStaticText &label = staticLabel(text);
    const QSizeF size = label.size();
    qreal x = box.left();
    // Only right, horizontal centre or left alignment, and vertical centre or top, are acted on;
    // other flags fall back to left and top.
    if (flags & Qt::AlignRight)
        x = box.right() - size.width();
    else if (flags & Qt::AlignHCenter)
        x = box.center().x() - size.width() / 2;
    const qreal y = flags & Qt::AlignVCenter ? box.center().y() - size.height() / 2 : box.top();
    painter.drawStaticText(QPointF(x, y), label);
}

void HistoryChart::updateMetrics()
{
    const QFontMetricsF metrics(font());
    m_lineHeight = metrics.height();
    m_em = metrics.horizontalAdvance(QLatin1Char('M'));
    // The label column is wide enough for the widest value label and a five-digit price.
    m_labelWidth = std::max(metrics.horizontalAdvance(QStringLiteral("-500")),
                            metrics.horizontalAdvance(QStringLiteral("10000")));
    m_yearWidth = metrics.horizontalAdvance(QStringLiteral("2000"));
    // A font change alters every label and the whole layout, so the label-cache key changes and
    // the background is dropped.
    m_fontKey = font().key();
    m_background = QImage();
}

void HistoryChart::paintBackground(QPainter &painter, const Frame &f) const
{
    const auto &months = m_history.months();
    const int count = static_cast<int>(months.size());
    const QPalette &pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const QColor line = pal.color(QPalette::Text);
    const QColor base = pal.color(QPalette::Base);
    // Grid lines are the text colour faded well toward the base, so they stay behind the curves.
    const QColor grid = mixed(line, base, 50);
    const QColor shade = faded(line, RecessionAlpha);
    // The reading's colour, lightened where the base is dark.
    const QColor reading = base.lightness() < 128 ? ReadingColour.lighter(170) : ReadingColour;
    const QSize size = f.size;

    painter.save();
    painter.setFont(font());
    // Each pixel is filled once: the window colour around the panels, the
    // base colour in the lower panel and the band colours in the upper one.
    const QRegion around =
        QRegion(QRect(QPoint(0, 0), size)) - f.top.toAlignedRect() - f.bottom.toAlignedRect();
    for (const QRect &r : around)
        painter.fillRect(r, pal.color(QPalette::Window));
    painter.fillRect(f.bottom.toAlignedRect(), base);

    // Runs of months with the same colour, and the recessions, as single blocks.
    for (int start = 0; start < count;) {
        // A run grows while the next month has the same colour, so each run fills one rectangle
        // from f.left(start) to f.left(end).
        const QColor colour = bandColour(months[start].band);
        int end = start + 1;
        while (end < count && bandColour(months[end].band) == colour)
            ++end;
        painter.fillRect(
            QRectF(f.left(start), f.top.top(), f.left(end) - f.left(start), f.top.height()),
            tint(colour, base));
        start = end;
    }
    for (int start = 0; start < count;) {
        // Months outside a recession are stepped over one at a time. Each recession run is shaded
        // across both panels with the translucent shade, over the tints already painted.
        if (!months[start].recession) {
            ++start;
            continue;
        }
        int end = start + 1;
        while (end < count && months[end].recession)
            ++end;
        for (const QRectF &panel : {f.top, f.bottom})
            painter.fillRect(
                QRectF(f.left(start), panel.top(), f.left(end) - f.left(start), panel.height()),
                shade);
        start = end;
    }

    // Value axis: the favourable range in steps of 50, the negative range in
    // steps of 100 (or 200 where the panel is short).
    const qreal labelRight = f.top.left() - f.em / 3;
    std::vector<std::pair<qreal, QString>> axisLabels;
    std::vector<QRectF> gridLines;
    std::vector<QRectF> limits; // zero and the 100 ceiling
    // Steps of 100 are used only when one step spans at least 1.2 lines, so the negative labels
    // cannot overlap.
    const int negativeStep = f.valueY(-100) - f.zeroY() >= 1.2 * f.lineHeight ? 100 : 200;
    // Values run 100, 50 and 0 in steps of 50, then −100 to −500 in steps of 100, or −200 and −400
    // with the larger step.
    for (int value = 100; value >= NegativeFloor; value -= value > 0 ? 50 : negativeStep) {
        const qreal y = f.valueY(value);
        (value == 0 || value == 100 ? limits : gridLines)
            .push_back(level(f.top.left(), f.top.right(), y));
        axisLabels.emplace_back(y, QString::number(value));
    }
    // Price axis: 1, 2 and 5 times the powers of ten, skipping crowded labels.
    qreal lastLabelY = std::numeric_limits<qreal>::max();
    // Candidates run 1, 2, 5, 10, 20, 50 and so on up to 500000; those outside the widened price
    // range are skipped.
    for (double decade = 1; decade <= 1e5; decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            const double price = decade * step;
            const double logPrice = std::log10(price);
            if (logPrice < f.logLow || logPrice > f.logHigh)
                continue;
            const qreal y = f.priceY(price);
            gridLines.push_back(level(f.bottom.left(), f.bottom.right(), y));
            // Higher prices sit higher on the panel, so y falls as the loop goes on. A label is
            // kept only if it lies a full line above the last one, while every grid line is drawn.
            if (lastLabelY - y >= f.lineHeight) {
                axisLabels.emplace_back(y, QString::number(price, 'f', 0));
                lastLabelY = y;
            }
        }
    }

    // Years along the time axis, at a step their labels fit.
    const qreal yearWidth = m_yearWidth + f.em;
    int yearStep = 1;
    // The first step whose twelve months fit a year label plus an em is chosen, and 20 if none
    // does. Two-pixel columns give 24 pixels a year, so with 40-pixel labels the step is 2.
    for (const int step : {1, 2, 5, 10, 20}) {
        yearStep = step;
        if (12 * f.columnWidth * step >= yearWidth)
            break;
    }
    const qreal tickLength = f.lineHeight / 4;
    std::vector<QRectF> majorTicks;
    std::vector<QRectF> minorTicks;
    std::vector<std::pair<qreal, QString>> yearLabels;
    for (int i = 0; i < count; ++i) {
        // Ticks mark Januaries only. Years divisible by the step get a full tick and a label; the
        // rest get a half-length tick.
        if (months[i].month != 1)
            continue;
        const qreal x = f.left(i);
        const qreal y = f.bottom.bottom();
        const bool labelled = months[i].year % yearStep == 0;
        (labelled ? majorTicks : minorTicks)
            .push_back(upright(x, y, y + (labelled ? tickLength : tickLength / 2)));
        if (labelled)
            yearLabels.emplace_back(x, QString::number(months[i].year));
    }

    // The grid goes first, then the ticks, the limit lines and the frames, so the darker lines lie
    // over the grid.
    fillAll(painter, gridLines, grid);
    fillAll(painter, minorTicks, grid);
    fillAll(painter, majorTicks, line);
    fillAll(painter, limits, line);
    const QColor frame = mixed(text, base, 160);
    for (const QRectF &panel : {f.top, f.bottom})
        fillAll(painter,
                {level(panel.left(), panel.right(), panel.top()),
                 level(panel.left(), panel.right(), panel.bottom()),
                 upright(panel.left(), panel.top(), panel.bottom()),
                 upright(panel.right(), panel.top(), panel.bottom())},
                frame);

    painter.setPen(text);
    for (const auto &[y, label] : axisLabels)
        drawLabel(painter, QRectF(0, y - f.lineHeight / 2, labelRight, f.lineHeight),
                  Qt::AlignRight | Qt::AlignVCenter, label);
    for (const auto &[x, label] : yearLabels)
        drawLabel(
            painter,
            QRectF(x - yearWidth / 2, f.bottom.bottom() + tickLength, yearWidth, f.lineHeight),
            Qt::AlignHCenter | Qt::AlignTop, label);
    drawLabel(painter,
              QRectF(f.top.left(), f.top.top() - f.lineHeight, f.top.width(), f.lineHeight),
              Qt::AlignLeft | Qt::AlignVCenter, MaravelTitle);
    drawLabel(
        painter,
        QRectF(f.bottom.left(), f.bottom.top() - f.lineHeight, f.bottom.width(), f.lineHeight),
        Qt::AlignLeft | Qt::AlignVCenter, MarketTitle);
    drawLabel(painter,
              QRectF(f.top.left(), f.bottom.bottom() + tickLength + f.lineHeight, f.top.width(),
                     f.lineHeight),
              Qt::AlignLeft | Qt::AlignVCenter, Credit);

    // The legend, left to right.
    qreal x = f.legend.left();
    enum class Swatch { Fill, Shade, Line };
    const QPen outline(frame, 1);
    // Each call draws one swatch and its caption at x, then moves x past the caption and an em, so
    // items run left to right in call order.
    const auto legendItem = [&](const QString &caption, Swatch kind, const QColor &colour) {
        const QRectF box(x, f.legend.center().y() - f.lineHeight * 0.3, f.em * 1.2,
                         f.lineHeight * 0.6);
        if (kind == Swatch::Line) {
            painter.setPen(QPen(colour, 2));
            painter.drawLine(QPointF(box.left(), box.center().y()),
                             QPointF(box.right(), box.center().y()));
        } else {
            // A shade swatch paints the base and then the translucent shade, so it looks like a
            // recession over the lower panel.
            painter.fillRect(box, kind == Swatch::Fill ? colour : base);
            if (kind == Swatch::Shade)
                painter.fillRect(box, colour);
            painter.setPen(outline);
            painter.drawRect(box);
        }
        painter.setPen(text);
        const qreal width = staticLabel(caption).size().width();
        drawLabel(painter, QRectF(box.right() + f.em / 3, f.legend.top(), width + 1, f.lineHeight),
                  Qt::AlignLeft | Qt::AlignVCenter, caption);
        x = box.right() + f.em / 3 + width + f.em;
    };
    legendItem(QStringLiteral("Favorable"), Swatch::Fill, tint(FavorableColour, base));
    legendItem(QStringLiteral("Inflationary"), Swatch::Fill, tint(InflationaryColour, base));
    legendItem(QStringLiteral("Deflationary"), Swatch::Fill, tint(DeflationaryColour, base));
    legendItem(QStringLiteral("U.S. recessions (NBER)"), Swatch::Shade, shade);
    if (m_reading)
        legendItem(QStringLiteral("Your reading (%1)").arg(*m_reading), Swatch::Line, reading);

    // The curves, and the reading's line, smooth.
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> scores;
    std::vector<QPointF> prices;
    scores.reserve(months.size());
    prices.reserve(months.size());
    for (int i = 0; i < count; ++i) {
        scores.emplace_back(f.centre(i), f.valueY(months[i].score));
        prices.emplace_back(f.centre(i), f.priceY(months[i].sp500));
    }
    painter.save();
    // The clip keeps the score curve and the reading line inside the top panel wherever values
    // pass 100 or NegativeFloor.
    painter.setClipRect(f.top);
    drawCurve(painter, scores, line);
    if (m_reading) {
        painter.setPen(QPen(reading, 2));
        const qreal y = f.valueY(*m_reading);
        painter.drawLine(QPointF(f.top.left(), y), QPointF(f.top.right(), y));
    }
    painter.restore();
    drawCurve(painter, prices, line);
    painter.restore();
}

void HistoryChart::paintCursor(QPainter &painter, const Frame &f) const
{
    const auto &months = m_history.months();
    // An empty history leaves m_cursor at −1, so nothing is drawn.
    if (m_cursor < 0 || m_cursor >= static_cast<int>(months.size()))
        return;
    const auto &month = months[static_cast<std::size_t>(m_cursor)];
    const qreal x = f.centre(m_cursor);
    const QColor line = palette().color(QPalette::Text);
    painter.save();
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(x, f.top.top()), QPointF(x, f.top.bottom()));
    painter.drawLine(QPointF(x, f.bottom.top()), QPointF(x, f.bottom.bottom()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(palette().color(QPalette::Base));
    const qreal radius = f.lineHeight / 4;
    // The markers are circles a quarter line in radius, filled with the base colour, on the
    // month's score and price.
    painter.drawEllipse(QPointF(x, f.valueY(month.score)), radius, radius);
    painter.drawEllipse(QPointF(x, f.priceY(month.sp500)), radius, radius);
    painter.restore();
}

void HistoryChart::paintChart(QPainter &painter, QSize size) const
{
    const Frame f = frameFor(size);
    paintBackground(painter, f);
    paintCursor(painter, f);
}

QImage HistoryChart::picture() const
{
    // Renders a fresh image at the screen's pixel ratio, with the cursor but no focus frame, and
    // leaves the cached background untouched.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintChart(painter, size());
    return image;
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    const Frame f = frameFor(size());
    const qreal ratio = devicePixelRatioF();
    // The cache is rebuilt when it was dropped, or when its ratio or size no longer match, as
    // after a move to a screen with another ratio.
    if (m_background.isNull() || m_background.devicePixelRatio() != ratio ||
        m_background.size() != size() * ratio) {
        m_background = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(ratio);
        QPainter painter(&m_background);
        paintBackground(painter, f);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_background);
    paintCursor(painter, f);
    // The focus frame is drawn over the image on each paint, so gaining or losing focus needs no
    // new background.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HistoryChart::resizeEvent(QResizeEvent *event)
{
    // The layout depends on the size, so the background built for the old size is dropped.
    m_background = QImage();
    QWidget::resizeEvent(event);
}

void HistoryChart::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // updateMetrics also drops the cached background.
        updateMetrics();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        // Every colour comes from the palette, so the background has to be repainted.
        m_background = QImage();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void HistoryChart::keyPressEvent(QKeyEvent *event)
{
    // As in the Sample Data table: Page Down goes a year later, Page Up a year earlier.
    const int last = static_cast<int>(m_history.months().size()) - 1;
    // The page keys move twelve months at a time. Every move goes through setCursorMonth, which
    // stops at either end.
    switch (event->key()) {
    case Qt::Key_Left:
        setCursorMonth(m_cursor - 1);
        break;
    case Qt::Key_Right:
        setCursorMonth(m_cursor + 1);
        break;
    case Qt::Key_PageUp:
        setCursorMonth(m_cursor - 12);
        break;
    case Qt::Key_PageDown:
        setCursorMonth(m_cursor + 12);
        break;
    case Qt::Key_Home:
        setCursorMonth(0);
        break;
    case Qt::Key_End:
        setCursorMonth(last);
        break;
    default:
        // Other keys go to QWidget and return without the accept below.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void HistoryChart::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so the cursor follows the pointer even with no button held.
    setCursorMonth(monthAt(event->position().x()));
}

void HistoryChart::mousePressEvent(QMouseEvent *event)
{
    // Clicking gives the chart focus, so the arrow and page keys then move on from the clicked
    // month.
    setFocus(Qt::MouseFocusReason);
    setCursorMonth(monthAt(event->position().x()));
}
