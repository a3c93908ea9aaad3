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
        m_heights.clear();
    }
    auto found = m_heights.constFind(width);
    if (found == m_heights.constEnd())
        found = m_heights.insert(width, QLabel::heightForWidth(width));
    return *found;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_heights.clear();
    QLabel::changeEvent(event);
}
