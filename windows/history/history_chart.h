#pragma once

#include "history_layout.h"
#include "history_painter.h"

#include <QImage>
#include <QWidget>

#include <optional>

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

    // The layout for the chart's present size, font and region.
    const HistoryLayout &layout() const;

    // The whole chart, cursor included, drawn afresh at the given logical size.
    void paintChart(QPainter &painter, QSize size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorMoved(int index);
    // After each key that moves the cursor, whether or not it could move.
    void monthChosenByKey(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    HistoryLayout layoutFor(QSize size) const;
    void forgetDrawing();

    const maravel::MarketHistory &m_history;
    const QLocale m_locale;
    int m_cursor = 0;
    std::optional<int> m_reading;
    mutable ChartText m_text;
    // Kept between paints: the layout for the present size, and everything
    // but the cursor as last drawn, so that moving the cursor repaints only
    // the picture and the cursor over it.
    mutable std::optional<HistoryLayout> m_layout;
    mutable std::optional<QSize> m_smallest;
    QImage m_background;
};
