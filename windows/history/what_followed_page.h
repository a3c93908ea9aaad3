#pragma once

#include "history_text.h"

#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class RecordTable;

// The record behind a reading: what followed each band, the warning before
// each recession and what followed each warning, with what followed readings
// like the user's where the window has one. Built when first shown, so that opening History pays
// nothing for it.
class WhatFollowedPage : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WhatFollowedPage)

public:
    WhatFollowedPage(const maravel::MarketHistory &history,
                     std::optional<historytext::Reading> reading, QWidget *parent = nullptr);
    ~WhatFollowedPage() override;

    // The sentence on readings like the user's, which the focus does not
    // pass and so is spoken when the page comes forward; empty before the
    // page is built and where there is no reading.
    QString spokenSentence() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    RecordTable *byBandTable();
    RecordTable *recessionsTable();
    RecordTable *warningsTable(const std::vector<maravel::Warning> &warnings);
    QWidget *tablesContents();

    const maravel::MarketHistory &m_history;
    const std::optional<historytext::Reading> m_reading;
    const QLocale m_locale;

    // Each named as its object, which is how tests and assistive tools find it.
    QLabel *lblReadingsLike = nullptr;
    QScrollArea *tables = nullptr; // as wide as they need, scrolled where the window is not
    RecordTable *tblByBand = nullptr;
    RecordTable *tblRecessions = nullptr;
    RecordTable *tblWarnings = nullptr;
    QLabel *lblWarnings = nullptr; // what the warnings table adds up to
};
