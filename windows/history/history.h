#pragma once

#include "history_text.h"

#include <QWidget>

#include <optional>

class HistoryChart;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTabWidget;
class WhatFollowedPage;

// The History window: every month of the record as a picture, with a
// readout of the month under the cursor and, when opened with the user's own
// reading, where that reading stands in the record; and on a second tab,
// what followed each kind of reading.
class History : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(History)

public:
    using Reading = historytext::Reading;

    explicit History(const maravel::MarketHistory &history,
                     std::optional<Reading> reading = std::nullopt);
    ~History() override;

private slots:
    void showMonth(int index);
    void pageShown(int index);
    void copyPicture();
    void copyData();

private:
    // The chart as shown, with the readout and the reading's sentence under it.
    QImage picture() const;
    void createMenu();
    void createLabels(const std::optional<Reading> &reading, QWidget *page);
    void layOutChartPage(QWidget *page);
    void fitToScreen();
    void tell(const QString &text);

    const maravel::MarketHistory &m_history;
    const QLocale m_locale;

    // Each named as its object, which is how tests and assistive tools find it.
    QMenuBar *menuBar = nullptr;
    QMenu *mnuEdit = nullptr;
    QAction *mnuCopyPicture = nullptr;
    QAction *mnuCopyData = nullptr;
    QTabWidget *tabs = nullptr;
    HistoryChart *chart = nullptr;
    QLabel *lblReadout = nullptr;
    QLabel *lblReading = nullptr;
    QLabel *lblStatus = nullptr; // what the last command did
    WhatFollowedPage *whatFollowed = nullptr;
};
