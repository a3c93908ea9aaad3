#pragma once

#include "assess_rates.h"

#include <QWidget>

#include <optional>

class HistoryChart;
class QAction;
class QLabel;

// The History window: every month since January 1970 as a picture, with a
// readout of the month under the cursor and, when opened with the user's own
// reading, where that reading stands in the record.
class History : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(History)

public:
    // A score and its band, as an index window showed them.
    struct Reading {
        int score = 0;
        maravel::EnvironmentBand band = maravel::EnvironmentBand::FavorableRising;
    };

    explicit History(std::optional<Reading> reading = std::nullopt);
    ~History() override;

    HistoryChart *chart = nullptr;
    QLabel *lblReadout = nullptr;
    QLabel *lblReading = nullptr;
    QAction *mnuCopyPicture = nullptr;
    QAction *mnuCopyData = nullptr;

    // "Your reading: 78, favorable. Of the 679 months ..."
    static QString readingSentence(const Reading &reading);

private slots:
    void showMonth(int index);
    void copyPicture();
    void copyData();
};
