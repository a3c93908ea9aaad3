#pragma once

#include <QImage>
#include <QStaticText>
#include <QWidget>

#include <optional>

namespace maravel {
class MarketHistory;
}

// Two panels on one time axis: the Maravel value per month over its band
// colours, and the S&P 500 on a logarithmic scale, with the recessions shaded
// across both. A cursor marks one month; the mouse and the arrow, page, Home
// and End keys move it. Everything is drawn in logical coordinates, so the
// picture stays sharp at any scale factor.
class HistoryChart : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HistoryChart)

public:
    explicit HistoryChart(const maravel::MarketHistory &history, QWidget *parent = nullptr);
    ~HistoryChart() override;

    int cursorMonth() const { return m_cursor; }
    void setCursorMonth(int index);

    // A score drawn as a horizontal line across the top panel; none by default.
    void setReading(std::optional<int> score);

    // The whole chart, cursor included, drawn afresh at the given logical size.
    void paintChart(QPainter &painter, QSize size) const;
    QImage picture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorMoved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Frame;
    Frame frameFor(QSize size) const;
    int monthAt(qreal x) const;
    void paintBackground(QPainter &painter, const Frame &frame) const;
    void paintCursor(QPainter &painter, const Frame &frame) const;
    void updateMetrics();
    const QStaticText &staticLabel(const QString &text) const;
    void drawLabel(QPainter &painter, const QRectF &box, int flags, const QString &text) const;

    const maravel::MarketHistory &m_history;
    double m_lowestPrice = 1;
    double m_highestPrice = 10;
    int m_cursor = 0;
    std::optional<int> m_reading;
    // Measures of the font, taken once: the chart is redrawn whole at every
    // resize.
    qreal m_lineHeight = 0;
    qreal m_em = 0;
    qreal m_labelWidth = 0;
    qreal m_yearWidth = 0;
    QString m_fontKey;
    // Everything but the cursor, as last drawn on screen: moving the cursor
    // repaints only this picture and the cursor over it.
    QImage m_background;
};
