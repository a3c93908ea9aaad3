#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>

class QPainter;

// The chart's texts, each laid out once for the chart's font: the layout
// measures them and the painter draws them from the same preparation.
class ChartText {
public:
    explicit ChartText(const QFont &font = QFont());

    void setFont(const QFont &font);
    qreal lineHeight() const { return m_lineHeight; }
    qreal em() const { return m_em; }

    qreal width(const QString &text);
    void draw(QPainter &painter, const QPointF &topLeft, const QString &text);

private:
    const QStaticText &prepared(const QString &text);

    QFont m_font;
    qreal m_lineHeight = 0;
    qreal m_em = 0;
    QHash<QString, QStaticText> m_prepared;
};
