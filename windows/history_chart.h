#pragma once

#include <QImage>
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

    // The whole chart at the given logical size, as the screen shows it.
    void paintChart(QPainter &painter, QSize size) const;
    QImage picture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorMoved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Frame;
    Frame frameFor(QSize size) const;
    int monthAt(qreal x) const;

    const maravel::MarketHistory &m_history;
    int m_cursor = 0;
    std::optional<int> m_reading;
};
