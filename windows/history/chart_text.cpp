/*
 * Keeps one QStaticText per distinct string, prepared for the present font, so the layout's
 * width() and the painter's draw() share one preparation. setFont measures the line height and the
 * width of "M", and empties the cache when the font changes.
 */
#include "chart_text.h"

#include <QFontMetricsF>
#include <QPainter>

ChartText::ChartText(const QFont &font)
{
    setFont(font);
}

void ChartText::setFont(const QFont &font)
{
    // The cache is kept only when both comparisons agree; an empty cache always passes, so the
    // constructor's first call measures.
    if (!m_prepared.isEmpty() && font == m_font && font.key() == m_font.key())
        return;
    m_font = font;
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.height();
    m_em = metrics.horizontalAdvance(QLatin1Char('M'));
    m_prepared.clear();
}

const QStaticText &ChartText::prepared(const QString &text)
{
    auto found = m_prepared.find(text);
    if (found == m_prepared.end()) {
        QStaticText label(text);
        label.setTextFormat(Qt::PlainText);
        label.prepare(QTransform(), m_font);
        // Nothing is evicted: every new string stays until the font changes.
        found = m_prepared.insert(text, label);
    }
    return *found;
}

qreal ChartText::width(const QString &text)
{
    return prepared(text).size().width();
}

void ChartText::draw(QPainter &painter, const QPointF &topLeft, const QString &text)
{
    painter.setFont(m_font);
    painter.drawStaticText(topLeft, prepared(text));
}
