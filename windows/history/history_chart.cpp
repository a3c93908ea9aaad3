/*
 * Draws the record from a HistoryLayout through the history_painter functions and moves a month
 * cursor by mouse and keys. The layout and a background image of everything but the cursor are
 * cached; each paint draws the image and then the cursor over it. forgetDrawing drops both caches
 * on resize, font, palette and style changes; the minimum size has its own cache, dropped on font
 * and reading changes. setCursorMonth clamps, repaints and emits cursorMoved only on a change,
 * while each handled key also emits monthChosenByKey.
 */
#include "history_chart.h"

#include "accessibility.h"
#include "regional.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

constexpr QSize PreferredTwips(13200, 7200);
constexpr int MonthsInYear = 12;

} // namespace

// The cursor starts on the last month: 600 months give 599; an empty record gives 0.
HistoryChart::HistoryChart(const maravel::MarketHistory &history, QWidget *parent)
    : QWidget(parent), m_history(history), m_locale(regional::numberLocale()),
      m_cursor(std::max(static_cast<int>(history.months().size()) - 1, 0))
{
    setObjectName(QStringLiteral("chart"));
    // Screen readers say the role after the name: "Maravel history chart".
    setAccessibleName(QStringLiteral("Maravel history"));
    accessibility::setRole(this, QAccessible::Chart);
    setAccessibleDescription(QStringLiteral(
        "Left and Right move a month, Page Up and Page Down a year, Home and End the ends"));
    setFocusPolicy(Qt::StrongFocus);
    // Move events come without a pressed button, so the cursor follows the pointer.
    setMouseTracking(true);
    // The background image covers every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_text.setFont(font());
}

HistoryChart::~HistoryChart() = default;

void HistoryChart::setCursorMonth(int index)
{
    const int last = static_cast<int>(m_history.months().size()) - 1;
    // On an empty record last is -1 and the range becomes 0 to 0. From 5, Page Up asks for -7 and
    // lands on 0.
    index = std::clamp(index, 0, std::max(last, 0));
    // No change: no repaint and no signal.
    if (index == m_cursor)
        return;
    m_cursor = index;
    update();
    emit cursorMoved(index);
}

// A reading adds a legend entry and a line, changing both the layout and the minimum size, so both
// caches go and the parent layout is told.
void HistoryChart::setReading(std::optional<int> score)
{
    m_reading = score;
    m_smallest.reset();
    forgetDrawing();
    updateGeometry();
}

HistoryLayout HistoryChart::layoutFor(QSize size) const
{
    return layOutHistory(size, m_text, m_history, m_locale, m_reading);
}

const HistoryLayout &HistoryChart::layout() const
{
    // Rebuilt only when the size has changed since the cached layout was made.
    if (!m_layout || m_layout->size != QSizeF(size()))
        m_layout = layoutFor(size());
    return *m_layout;
}

void HistoryChart::forgetDrawing()
{
    m_layout.reset();
    m_background = QImage();
    update();
}

// Uses a layout of its own for the given size and leaves the widget's caches untouched.
void HistoryChart::paintChart(QPainter &painter, QSize size)
{
    const HistoryLayout l = layoutFor(size);
    const ChartColours colours = ChartColours::from(palette());
    paintHistoryBackground(painter, l, m_history, colours, m_text);
    paintHistoryCursor(painter, l, m_history, m_cursor, colours);
}

QSize HistoryChart::sizeHint() const
{
    return twips::size(PreferredTwips);
}

QSize HistoryChart::minimumSizeHint() const
{
    // Asked for often by the window's layout; it changes only with the font
    // and with whether a reading is shown.
    if (!m_smallest)
        m_smallest =
            smallestHistorySize(m_text, m_history, m_locale, m_reading.has_value()).toSize();
    return *m_smallest;
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    const HistoryLayout &l = layout();
    const ChartColours colours = ChartColours::from(palette());
    const qreal ratio = devicePixelRatioF();
    // Redrawn when missing, or when the scale factor or size changed, as on a move to a screen
    // with another scale.
    if (m_background.isNull() || m_background.devicePixelRatio() != ratio ||
        m_background.size() != size() * ratio) {
        // In device pixels with the ratio set, so the painters work in logical coordinates and
        // stay sharp.
        m_background = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_background.setDevicePixelRatio(ratio);
        QPainter painter(&m_background);
        paintHistoryBackground(painter, l, m_history, colours, m_text);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_background);
    paintHistoryCursor(painter, l, m_history, m_cursor, colours);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HistoryChart::resizeEvent(QResizeEvent *event)
{
    // Caches dropped before the base class handles the event.
    forgetDrawing();
    QWidget::resizeEvent(event);
}

void HistoryChart::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // Text measures first: the minimum size and layout rebuilt after depend on them.
        m_text.setFont(font());
        m_smallest.reset();
        updateGeometry();
        forgetDrawing();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        forgetDrawing();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void HistoryChart::keyPressEvent(QKeyEvent *event)
{
    // As in the Sample Data table: Page Down goes a year later, Page Up a year earlier.
    switch (event->key()) {
    case Qt::Key_Left:
        setCursorMonth(m_cursor - 1);
        break;
    case Qt::Key_Right:
        setCursorMonth(m_cursor + 1);
        break;
    case Qt::Key_PageUp:
        setCursorMonth(m_cursor - MonthsInYear);
        break;
    case Qt::Key_PageDown:
        // Twelve months on: from 10, Page Down goes to 22, clamped at the last month.
        setCursorMonth(m_cursor + MonthsInYear);
        break;
    case Qt::Key_Home:
        setCursorMonth(0);
        break;
    case Qt::Key_End:
        setCursorMonth(static_cast<int>(m_history.months().size()) - 1);
        break;
    default:
        // Other keys go to the base class and emit nothing.
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted so the key does not go on to the parent.
    event->accept();
    // Also where the cursor stays, at either end: the key was heard.
    emit monthChosenByKey(m_cursor);
}

void HistoryChart::mouseMoveEvent(QMouseEvent *event)
{
    // monthAt clamps a pointer beyond either end of the panels to the first or last month.
    setCursorMonth(layout().monthAt(event->position().x()));
}

void HistoryChart::mousePressEvent(QMouseEvent *event)
{
    // A click gives the chart focus, so the keys work after it.
    setFocus(Qt::MouseFocusReason);
    setCursorMonth(layout().monthAt(event->position().x()));
}
