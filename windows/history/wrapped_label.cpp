#include "wrapped_label.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

// Narrower than this, a sentence would wrap into a column of single words.
constexpr int SmallestWidthEms = 16;

} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize WrappedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    return QSize(metrics.horizontalAdvance(text()) + m.left() + m.right(),
                 metrics.height() + m.top() + m.bottom());
}

QSize WrappedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    return QSize(SmallestWidthEms * metrics.horizontalAdvance(QLatin1Char('M')) + m.left() +
                     m.right(),
                 metrics.height() + m.top() + m.bottom());
}

int WrappedLabel::heightForWidth(int width) const
{
    // A layout asks with the width it has; the label takes no more than its
    // maximum of that.
    width = std::min(width, maximumWidth());
    if (m_measured != text()) {
        m_measured = text();
        forgetHeights();
    }
    const auto found = std::ranges::find(m_heights, width, &Measured::width);
    if (found != m_heights.end())
        return found->height;
    Measured &slot = m_heights[m_next];
    m_next = (m_next + 1) % m_heights.size();
    slot = {width, QLabel::heightForWidth(width)};
    return slot.height;
}

void WrappedLabel::forgetHeights() const
{
    m_heights.fill({});
    m_next = 0;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetHeights();
    QLabel::changeEvent(event);
}
