#include "history_chart.h"

#include "market_history.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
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

QColor tint(QColor colour)
{
    colour.setAlpha(TintAlpha);
    return colour;
}

QColor bandColour(maravel::EnvironmentBand band)
{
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
    colour.setAlpha(alpha);
    return colour;
}

QBrush recessionBrush(const QPalette &palette)
{
    return QBrush(faded(palette.color(QPalette::Text), 110), Qt::BDiagPattern);
}

} // namespace

struct HistoryChart::Frame {
    qreal lineHeight = 0;
    qreal em = 0;
    QRectF legend;
    QRectF top;
    QRectF bottom;
    qreal columnWidth = 0;
    double logLow = 0;
    double logHigh = 1;

    qreal left(int month) const { return top.left() + month * columnWidth; }
    qreal centre(int month) const { return left(month) + columnWidth / 2; }

    qreal zeroY() const { return top.top() + top.height() * PositiveShare; }

    qreal valueY(int value) const
    {
        if (value >= 0)
            return zeroY() - (zeroY() - top.top()) * value / 100.0;
        return zeroY() + (top.bottom() - zeroY()) * value / double(NegativeFloor);
    }

    qreal priceY(double price) const
    {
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
}

HistoryChart::~HistoryChart() = default;

void HistoryChart::setCursorMonth(int index)
{
    const int last = static_cast<int>(m_history.months().size()) - 1;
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
    const QFontMetricsF metrics(font());
    Frame f;
    f.lineHeight = metrics.height();
    f.em = metrics.horizontalAdvance(QLatin1Char('M'));
    const qreal gap = f.lineHeight / 2;
    const qreal labelWidth = std::max(metrics.horizontalAdvance(QStringLiteral("-500")),
                                      metrics.horizontalAdvance(QStringLiteral("10000")));
    const qreal left = labelWidth + f.em;
    const qreal right = size.width() - 1.5 * f.em;
    const qreal width = std::max<qreal>(right - left, 1);

    f.legend = QRectF(left, gap, width, f.lineHeight);
    // Under the legend: a title line, the top panel, a gap and a title line,
    // the bottom panel, then a line of years and the credit line.
    const qreal fixed = gap + f.lineHeight + gap + f.lineHeight + gap + f.lineHeight +
                        1.25 * f.lineHeight + f.lineHeight + gap;
    const qreal panels = std::max<qreal>(size.height() - fixed, 2);
    const qreal topY = f.legend.bottom() + gap + f.lineHeight;
    f.top = QRectF(left, topY, width, panels * TopPanelShare);
    f.bottom =
        QRectF(left, f.top.bottom() + gap + f.lineHeight, width, panels * (1 - TopPanelShare));

    const auto &months = m_history.months();
    f.columnWidth = width / std::max<qreal>(static_cast<qreal>(months.size()), 1);
    double lowest = 1e300;
    double highest = 0;
    for (const auto &m : months) {
        lowest = std::min(lowest, m.sp500);
        highest = std::max(highest, m.sp500);
    }
    if (!months.empty() && lowest > 0) {
        f.logLow = std::log10(lowest * 0.8);
        f.logHigh = std::log10(highest * 1.25);
    }
    return f;
}

int HistoryChart::monthAt(qreal x) const
{
    const Frame f = frameFor(size());
    return static_cast<int>(std::floor((x - f.top.left()) / f.columnWidth));
}

void HistoryChart::paintChart(QPainter &painter, QSize size) const
{
    const auto &months = m_history.months();
    const QPalette &pal = palette();
    const QColor text = pal.color(QPalette::WindowText);
    const QColor line = pal.color(QPalette::Text);
    const Frame f = frameFor(size);
    const int count = static_cast<int>(months.size());

    painter.save();
    painter.setFont(font());
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), pal.color(QPalette::Window));
    painter.fillRect(f.top, pal.color(QPalette::Base));
    painter.fillRect(f.bottom, pal.color(QPalette::Base));

    // Runs of months with the same band, and the recessions, as single blocks.
    for (int start = 0; start < count;) {
        const QColor colour = bandColour(months[start].band);
        int end = start + 1;
        while (end < count && bandColour(months[end].band) == colour)
            ++end;
        painter.fillRect(
            QRectF(f.left(start), f.top.top(), f.left(end) - f.left(start), f.top.height()),
            tint(colour));
        start = end;
    }
    const QBrush recession = recessionBrush(pal);
    for (int start = 0; start < count;) {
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
                recession);
        start = end;
    }

    // Value axis: the favourable range in steps of 50, the negative range in
    // steps of 100 (or 200 where the panel is short).
    const qreal labelRight = f.top.left() - f.em / 3;
    const auto axisLabel = [&](qreal y, const QString &label) {
        painter.setPen(text);
        painter.drawText(QRectF(0, y - f.lineHeight / 2, labelRight, f.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    };
    const QColor grid = faded(line, 50);
    const int negativeStep = f.valueY(-100) - f.zeroY() >= 1.2 * f.lineHeight ? 100 : 200;
    for (int value = 100; value >= NegativeFloor; value -= value > 0 ? 50 : negativeStep) {
        const qreal y = f.valueY(value);
        painter.setPen(QPen(value == 0 || value == 100 ? line : grid, 1,
                            value == 0 || value == 100 ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(f.top.left(), y), QPointF(f.top.right(), y));
        axisLabel(y, QString::number(value));
    }
    // Price axis: 1, 2 and 5 times the powers of ten, skipping crowded labels.
    qreal lastLabelY = 1e9;
    for (double decade = 1; decade <= 1e5; decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            const double price = decade * step;
            const double logPrice = std::log10(price);
            if (logPrice < f.logLow || logPrice > f.logHigh)
                continue;
            const qreal y = f.priceY(price);
            painter.setPen(QPen(grid, 1));
            painter.drawLine(QPointF(f.bottom.left(), y), QPointF(f.bottom.right(), y));
            if (lastLabelY - y >= f.lineHeight) {
                axisLabel(y, QString::number(price, 'f', 0));
                lastLabelY = y;
            }
        }
    }

    painter.setPen(text);
    const qreal titleHeight = f.lineHeight;
    painter.drawText(QRectF(f.top.left(), f.top.top() - titleHeight, f.top.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, MaravelTitle);
    painter.drawText(
        QRectF(f.bottom.left(), f.bottom.top() - titleHeight, f.bottom.width(), titleHeight),
        Qt::AlignLeft | Qt::AlignVCenter, MarketTitle);

    // Years along the time axis, at a step their labels fit.
    const QFontMetricsF metrics(font());
    const qreal yearWidth = metrics.horizontalAdvance(QStringLiteral("2000")) + f.em;
    int yearStep = 1;
    for (const int step : {1, 2, 5, 10, 20}) {
        yearStep = step;
        if (12 * f.columnWidth * step >= yearWidth)
            break;
    }
    const qreal tickLength = f.lineHeight / 4;
    for (int i = 0; i < count; ++i) {
        if (months[i].month != 1)
            continue;
        const qreal x = f.left(i);
        const bool labelled = months[i].year % yearStep == 0;
        painter.setPen(QPen(labelled ? line : grid, 1));
        painter.drawLine(QPointF(x, f.bottom.bottom()),
                         QPointF(x, f.bottom.bottom() + (labelled ? tickLength : tickLength / 2)));
        if (labelled) {
            painter.setPen(text);
            painter.drawText(
                QRectF(x - yearWidth / 2, f.bottom.bottom() + tickLength, yearWidth, f.lineHeight),
                Qt::AlignHCenter | Qt::AlignTop, QString::number(months[i].year));
        }
    }
    painter.setPen(text);
    painter.drawText(QRectF(f.top.left(), f.bottom.bottom() + tickLength + f.lineHeight,
                            f.top.width(), f.lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Credit);

    // The curves.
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
    painter.setClipRect(f.top);
    painter.setPen(QPen(line, 1.5));
    painter.drawPolyline(scores.data(), count);
    if (m_reading) {
        painter.setPen(QPen(ReadingColour, 2, Qt::DashLine));
        const qreal y = f.valueY(*m_reading);
        painter.drawLine(QPointF(f.top.left(), y), QPointF(f.top.right(), y));
    }
    painter.restore();
    painter.setPen(QPen(line, 1.5));
    painter.drawPolyline(prices.data(), count);

    painter.setPen(QPen(faded(text, 160), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(f.top);
    painter.drawRect(f.bottom);

    // The cursor.
    if (m_cursor >= 0 && m_cursor < count) {
        const qreal x = f.centre(m_cursor);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(x, f.top.top()), QPointF(x, f.top.bottom()));
        painter.drawLine(QPointF(x, f.bottom.top()), QPointF(x, f.bottom.bottom()));
        painter.setBrush(pal.color(QPalette::Base));
        const qreal radius = f.lineHeight / 4;
        painter.drawEllipse(scores[m_cursor], radius, radius);
        painter.drawEllipse(prices[m_cursor], radius, radius);
        painter.setBrush(Qt::NoBrush);
    }

    // The legend, left to right.
    qreal x = f.legend.left();
    const auto legendItem = [&](const QString &label, const QBrush &swatch, const QPen &outline) {
        const QRectF box(x, f.legend.center().y() - f.lineHeight * 0.3, f.em * 1.2,
                         f.lineHeight * 0.6);
        painter.fillRect(box, pal.color(QPalette::Base));
        painter.fillRect(box, swatch);
        painter.setPen(outline);
        painter.drawRect(box);
        painter.setPen(text);
        const qreal width = metrics.horizontalAdvance(label);
        painter.drawText(QRectF(box.right() + f.em / 3, f.legend.top(), width + 1, f.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        x = box.right() + f.em / 3 + width + f.em;
    };
    const QPen outline(faded(text, 160), 1);
    legendItem(QStringLiteral("Favorable"), tint(FavorableColour), outline);
    legendItem(QStringLiteral("Inflationary"), tint(InflationaryColour), outline);
    legendItem(QStringLiteral("Deflationary"), tint(DeflationaryColour), outline);
    legendItem(QStringLiteral("U.S. recessions (NBER)"), recession, outline);
    if (m_reading)
        legendItem(QStringLiteral("Your reading (%1)").arg(*m_reading), Qt::NoBrush,
                   QPen(ReadingColour, 2, Qt::DashLine));
    painter.restore();
}

QImage HistoryChart::picture() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintChart(painter, size());
    return image;
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(painter, size());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HistoryChart::keyPressEvent(QKeyEvent *event)
{
    // As in the Sample Data table: Page Down goes a year later, Page Up a year earlier.
    const int last = static_cast<int>(m_history.months().size()) - 1;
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
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void HistoryChart::mouseMoveEvent(QMouseEvent *event)
{
    setCursorMonth(monthAt(event->position().x()));
}

void HistoryChart::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    setCursorMonth(monthAt(event->position().x()));
}
