#include "history_painter.h"

#include <QPainter>
#include <QPalette>
#include <QRegion>

#include <cmath>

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
constexpr int GridAlpha = 50;
constexpr int FrameAlpha = 160;
// Where the base is this dark or darker, the reading's line is lightened.
constexpr int DarkLightness = 128;
constexpr int ReadingLightening = 170;
constexpr qreal ThickPen = 2;
constexpr qreal MarkerRadiusLines = 0.25;

// One colour laid over another at the given opacity, worked out here so that
// the chart is filled with opaque colour, which paints several times faster.
QColor mixed(const QColor &over, const QColor &under, int alpha)
{
    const auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

// Grid lines, ticks and frames are all upright or level: filled as thin
// rectangles they cost a memory fill rather than a line drawing each.
QRectF level(const QRectF &panel, qreal y)
{
    return QRectF(panel.left(), y - 0.5, panel.width(), 1);
}

QRectF upright(qreal x, const QRectF &panel)
{
    return QRectF(x - 0.5, panel.top(), 1, panel.height());
}

// The whole device pixels inside a rectangle, so that what is painted around
// it leaves no pixel unpainted at any scale factor.
QRect inside(const QRectF &r)
{
    return QRect(QPoint(int(std::ceil(r.left())), int(std::ceil(r.top()))),
                 QPoint(int(std::floor(r.right())) - 1, int(std::floor(r.bottom())) - 1));
}

QRectF runRect(const HistoryLayout &l, const MonthRun &run, const QRectF &panel)
{
    return QRectF(l.left(run.first), panel.top(), l.left(run.end) - l.left(run.first),
                  panel.height());
}

// Antialiased lines one device pixel wide take Qt's fast path; wider ones
// go through its stroker, where separate segments with square ends (which
// cover the joins) paint several times faster than a polyline.
void drawCurve(QPainter &painter, const std::vector<QPointF> &points, const QColor &colour)
{
    if (painter.device()->devicePixelRatioF() <= 1) {
        painter.setPen(QPen(colour, 1));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    std::vector<QLineF> segments;
    segments.reserve(points.size());
    for (std::size_t i = 1; i < points.size(); ++i)
        segments.emplace_back(points[i - 1], points[i]);
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

// Each pixel is filled once: the window colour around the panels, the band
// colours in the upper one and the base colour in the lower one; then the
// recessions are shaded across both.
void paintAreas(QPainter &painter, const HistoryLayout &l, const ChartColours &c)
{
    const QRegion around =
        QRegion(QRect(QPoint(0, 0), l.size.toSize())) - inside(l.top) - inside(l.bottom);
    for (const QRect &r : around)
        painter.fillRect(r, c.window);
    painter.fillRect(inside(l.bottom), c.base);
    for (const MonthRun &run : l.bands)
        painter.fillRect(runRect(l, run, l.top), c.fill(run.role));
    for (const MonthRun &run : l.recessions) {
        for (const QRectF &panel : {l.top, l.bottom})
            painter.fillRect(runRect(l, run, panel), c.shade);
    }
}

void paintLines(QPainter &painter, const HistoryLayout &l, const ChartColours &c)
{
    for (const qreal y : l.valueGrid)
        painter.fillRect(level(l.top, y), c.grid);
    for (const qreal y : l.priceGrid)
        painter.fillRect(level(l.bottom, y), c.grid);
    for (const QRectF &tick : l.minorTicks)
        painter.fillRect(tick, c.grid);
    for (const QRectF &tick : l.majorTicks)
        painter.fillRect(tick, c.line);
    for (const qreal y : l.limits)
        painter.fillRect(level(l.top, y), c.line);
    for (const QRectF &panel : {l.top, l.bottom}) {
        for (const QRectF &edge : {level(panel, panel.top()), level(panel, panel.bottom()),
                                   upright(panel.left(), panel), upright(panel.right(), panel)})
            painter.fillRect(edge, c.frame);
    }
}

void paintLabels(QPainter &painter, const HistoryLayout &l, const ChartColours &c, ChartText &text)
{
    painter.setPen(c.text);
    for (const auto *labels : {&l.valueLabels, &l.priceLabels, &l.yearLabels, &l.credit}) {
        for (const ChartLabel &label : *labels)
            text.draw(painter, label.box.topLeft(), label.text);
    }
    text.draw(painter, l.valueTitle.box.topLeft(), l.valueTitle.text);
    text.draw(painter, l.priceTitle.box.topLeft(), l.priceTitle.text);
}

void paintLegend(QPainter &painter, const HistoryLayout &l, const ChartColours &c, ChartText &text)
{
    for (const LegendEntry &entry : l.legend) {
        const QRectF &box = entry.swatch;
        if (entry.role == ChartRole::Curve || entry.role == ChartRole::Reading) {
            painter.setPen(QPen(entry.role == ChartRole::Curve ? c.line : c.reading, ThickPen));
            painter.drawLine(QPointF(box.left(), box.center().y()),
                             QPointF(box.right(), box.center().y()));
        } else {
            if (entry.role == ChartRole::Recession)
                painter.fillRect(box, c.base);
            painter.fillRect(box, c.fill(entry.role));
            painter.setPen(QPen(c.frame, 1));
            painter.drawRect(box);
        }
        painter.setPen(c.text);
        text.draw(painter, entry.caption.box.topLeft(), entry.caption.text);
    }
}

void paintCurves(QPainter &painter, const HistoryLayout &l, const maravel::MarketHistory &history,
                 const ChartColours &c)
{
    std::vector<QPointF> scores;
    std::vector<QPointF> prices;
    scores.reserve(history.months().size());
    prices.reserve(history.months().size());
    int i = 0;
    for (const maravel::MonthRecord &m : history.months()) {
        scores.emplace_back(l.centre(i), l.valueY(m.score()));
        prices.emplace_back(l.centre(i), l.priceY(m.close()));
        ++i;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.setClipRect(l.top);
    drawCurve(painter, scores, c.line);
    if (l.readingY) {
        painter.setPen(QPen(c.reading, ThickPen));
        painter.drawLine(QPointF(l.top.left(), *l.readingY), QPointF(l.top.right(), *l.readingY));
    }
    painter.restore();
    drawCurve(painter, prices, c.line);
}

} // namespace

ChartColours ChartColours::from(const QPalette &palette)
{
    ChartColours c;
    c.text = palette.color(QPalette::WindowText);
    c.line = palette.color(QPalette::Text);
    c.base = palette.color(QPalette::Base);
    c.window = palette.color(QPalette::Window);
    c.grid = mixed(c.line, c.base, GridAlpha);
    c.frame = mixed(c.text, c.base, FrameAlpha);
    c.shade = c.line;
    c.shade.setAlpha(RecessionAlpha);
    c.reading = c.base.lightness() < DarkLightness ? ReadingColour.lighter(ReadingLightening)
                                                   : ReadingColour;
    return c;
}

QColor ChartColours::fill(ChartRole role) const
{
    switch (role) {
    case ChartRole::Favorable:
        return mixed(FavorableColour, base, TintAlpha);
    case ChartRole::Inflationary:
        return mixed(InflationaryColour, base, TintAlpha);
    case ChartRole::Deflationary:
        return mixed(DeflationaryColour, base, TintAlpha);
    case ChartRole::Recession:
        return shade;
    case ChartRole::Curve:
        return line;
    case ChartRole::Reading:
        break;
    }
    return reading;
}

void paintHistoryBackground(QPainter &painter, const HistoryLayout &layout,
                            const maravel::MarketHistory &history, const ChartColours &colours,
                            ChartText &text)
{
    painter.save();
    paintAreas(painter, layout, colours);
    paintLines(painter, layout, colours);
    paintLabels(painter, layout, colours, text);
    paintLegend(painter, layout, colours, text);
    paintCurves(painter, layout, history, colours);
    painter.restore();
}

void paintHistoryCursor(QPainter &painter, const HistoryLayout &layout,
                        const maravel::MarketHistory &history, int month,
                        const ChartColours &colours)
{
    const auto &months = history.months();
    if (month < 0 || month >= static_cast<int>(months.size()))
        return;
    const maravel::MonthRecord &m = months[static_cast<std::size_t>(month)];
    const qreal x = layout.centre(month);
    painter.save();
    painter.setPen(QPen(colours.line, 1));
    painter.drawLine(QPointF(x, layout.top.top()), QPointF(x, layout.top.bottom()));
    painter.drawLine(QPointF(x, layout.bottom.top()), QPointF(x, layout.bottom.bottom()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colours.base);
    const qreal radius = layout.lineHeight * MarkerRadiusLines;
    painter.drawEllipse(QPointF(x, layout.valueY(m.score())), radius, radius);
    painter.drawEllipse(QPointF(x, layout.priceY(m.close())), radius, radius);
    painter.restore();
}
