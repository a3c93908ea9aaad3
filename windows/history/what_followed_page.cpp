/*
 * A page that, when first shown, builds four parts in order: a sentence on readings like the
 * user's, a scroll area holding three RecordTables, a sentence summing up the warnings, and a note
 * on the span of the record. The history and the optional reading are fixed at construction. build
 * runs once, guarded by the tables pointer. tablesContents computes the warnings once and passes
 * the same list to the warnings table and to the sentence under it. An event filter on the scroll
 * area's viewport keeps that sentence no wider than the part of the tables in view.
 */
#include "what_followed_page.h"

#include "record_table.h"
#include "regional.h"
#include "twips.h"
#include "wrapped_label.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int SpacingTwips = 120;
// An em dash fills each cell whose optional value is empty.
const QString NotApplicable = QStringLiteral("\u2014");
// The horizons the tables count over, and the span a warning is judged by.
const QString Near = historytext::horizon(maravel::NearHorizonMonths);
const QString Far = historytext::horizon(maravel::FarHorizonMonths);
const QString Window = historytext::horizon(maravel::WarningWindowMonths);

struct BandRow {
    QString caption;
    std::optional<maravel::EnvironmentBand> band; // none: every month
};

// One row per band in this order, then the all-months row; byBandTable takes its row count from
// this array's length.
const BandRow BandRows[] = {
    {QStringLiteral("Favorable, below the peak"), maravel::EnvironmentBand::FavorableRising},
    {QStringLiteral("Favorable, above the peak"), maravel::EnvironmentBand::FavorableFalling},
    {QStringLiteral("Inflationary"), maravel::EnvironmentBand::Inflationary},
    {QStringLiteral("Deflationary"), maravel::EnvironmentBand::Deflationary},
    {QStringLiteral("All months"), std::nullopt},
};

QLabel *newText(const QString &text, QWidget *parent)
{
    // WrappedLabel gives the sentence a width from its text and wraps it to whatever width the
    // layout grants.
    auto *label = new WrappedLabel(parent);
    label->setText(text);
    return label;
}

QLabel *newHeading(const QString &text, QWidget *parent)
{
    QLabel *label = newText(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QString outcomeText(maravel::WarningOutcome outcome)
{
    // TooSoonToTell breaks out to the final return, which also answers any value outside the
    // listed cases.
    switch (outcome) {
    case maravel::WarningOutcome::RecessionWithin24:
        return QStringLiteral("Recession within %1 months").arg(Window);
    case maravel::WarningOutcome::NoRecessionWithin24:
        return QStringLiteral("No recession within %1 months").arg(Window);
    case maravel::WarningOutcome::BeganDuringRecession:
        return QStringLiteral("Began during a recession");
    case maravel::WarningOutcome::TooSoonToTell:
        break;
    }
    return QStringLiteral("Too soon to tell");
}

QString optionalChange(const std::optional<double> &change, const QLocale &locale)
{
    // An empty optional shows as the dash, so the cell reads as having no value rather than
    // looking blank.
    return change ? historytext::signedPercent(*change, locale) : NotApplicable;
}

} // namespace

WhatFollowedPage::WhatFollowedPage(const maravel::MarketHistory &history,
                                   std::optional<historytext::Reading> reading, QWidget *parent)
    : QWidget(parent), m_history(history), m_reading(std::move(reading)),
      m_locale(regional::numberLocale())
{
    setObjectName(QStringLiteral("whatFollowed"));
}

WhatFollowedPage::~WhatFollowedPage() = default;

void WhatFollowedPage::showEvent(QShowEvent *event)
{
    // build returns at once when tables is set, so only the first show finds it null and creates
    // the parts.
    const bool first = tables == nullptr;
    build();
    // Made while the page is shown, its parts would appear only after the
    // events in the queue: they appear with it, so that the focus can go
    // into them at once.
    if (first) {
        // Only direct children that nobody showed or hid on purpose are shown. lblReadingsLike,
        // hidden in build when there is no reading, therefore stays hidden.
        for (QWidget *part : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!part->testAttribute(Qt::WA_WState_ExplicitShowHide))
                part->show();
        }
    }
    QWidget::showEvent(event);
}

void WhatFollowedPage::build()
{
    if (tables != nullptr)
        return;
    // The sentences wrap to the window; the tables scroll within it.
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(twips::toPixels(SpacingTwips));
    lblReadingsLike = newText(QString(), this);
    lblReadingsLike->setObjectName(QStringLiteral("lblReadingsLike"));
    // With no reading the label is still made and added, only hidden. spokenSentence can then test
    // isHidden, and the layout order stays the same either way.
    if (m_reading) {
        lblReadingsLike->setText(
            historytext::readingsLikeSentence(m_history, *m_reading, m_locale));
    } else {
        lblReadingsLike->hide();
    }
    layout->addWidget(lblReadingsLike);
    tables = new QScrollArea(this);
    tables->setObjectName(QStringLiteral("tables"));
    tables->setFrameShape(QFrame::NoFrame);
    // A resizable widget fills the viewport when the tables are narrower. When they are wider, the
    // fixed table widths set its minimum, and the area scrolls sideways.
    tables->setWidgetResizable(true);
    // Tab goes straight to the tables, which scroll themselves into view; a
    // stop on the nameless area around them would say nothing.
    tables->setFocusPolicy(Qt::NoFocus);
    tables->setWidget(tablesContents());
    // The filter is installed only after tablesContents has run, so eventFilter always finds
    // lblWarnings set when the viewport resizes.
    tables->viewport()->installEventFilter(this);
    layout->addWidget(tables, 1);
    const maravel::RecordSeries &series = m_history.series();
    // The first and last months are optionals dereferenced here, so the series must hold at least
    // one month.
    layout->addWidget(
        newText(QStringLiteral("The record from %1 to %2, not a forecast. The S&P 500 "
                               "is price only, without dividends.")
                    .arg(historytext::fullMonthYear(*series.firstMonth()),
                         historytext::fullMonthYear(*series.lastMonth())),
                this));
}

QString WhatFollowedPage::spokenSentence() const
{
    if (lblReadingsLike == nullptr || lblReadingsLike->isHidden())
        return {};
    return lblReadingsLike->text();
}

bool WhatFollowedPage::eventFilter(QObject *watched, QEvent *event)
{
    // The sentence under the tables wraps to the part of them in view: the
    // widest table may be wider than that, and a sentence is not read by
    // scrolling sideways.
    if (tables != nullptr && watched == tables->viewport() && event->type() == QEvent::Resize)
        lblWarnings->setMaximumWidth(tables->viewport()->width());
    return QWidget::eventFilter(watched, event);
}

QWidget *WhatFollowedPage::tablesContents()
{
    auto *contents = new QWidget;
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(twips::toPixels(SpacingTwips));
    tblByBand = byBandTable();
    tblRecessions = recessionsTable();
    // Computed once and shared, so the table rows and the sentence under them count the same
    // warnings.
    const std::vector<maravel::Warning> warnings = maravel::warnings(m_history);
    tblWarnings = warningsTable(warnings);
    // The tables are made without a parent and adopted here. Each one's accessible name is also
    // its visible heading, so the two always match.
    for (RecordTable *table : {tblByBand, tblRecessions, tblWarnings}) {
        table->setParent(contents);
        layout->addWidget(newHeading(table->accessibleName(), contents));
        layout->addWidget(table);
    }
    lblWarnings = newText(historytext::warningsSentence(m_history, warnings, m_locale), contents);
    lblWarnings->setObjectName(QStringLiteral("lblWarnings"));
    // Reached by Tab, the table is read with the sentence that sums it up.
    tblWarnings->setAccessibleDescription(lblWarnings->text());
    layout->addWidget(lblWarnings);
    // The stretch keeps the tables at the top when the area is taller than its contents.
    layout->addStretch();
    return contents;
}

RecordTable *WhatFollowedPage::byBandTable()
{
    auto *table = new RecordTable("tblByBand", QStringLiteral("What followed, by band"),
                                  {QStringLiteral("Band"), QStringLiteral("Months"),
                                   QStringLiteral("Recession within\n%1 months").arg(Near),
                                   QStringLiteral("Recession within\n%1 months").arg(Far),
                                   QStringLiteral("S&P 500 higher\na year later"),
                                   QStringLiteral("Median change\nin a year")},
                                  static_cast<int>(std::size(BandRows)));
    int row = 0;
    for (const BandRow &r : BandRows) {
        const maravel::WhatFollowed f =
            maravel::whatFollowed(m_history, [&r](const maravel::MonthRecord &m) {
                return !r.band || m.band() == *r.band;
            });
        table->setRow(row, {r.caption, m_locale.toString(f.months),
                            historytext::tally(f.recessionWithin12, m_locale),
                            historytext::tally(f.recessionWithin24, m_locale),
                            historytext::tally(f.higherAYearLater, m_locale),
                            optionalChange(f.medianChange, m_locale)});
        // An empty band never equals the reading's band, and each band appears once in BandRows,
        // so at most one row is marked.
        if (m_reading && r.band == m_reading->band)
            table->markRow(row, QStringLiteral(" (your reading)"));
        ++row;
    }
    // Sized only after every row is set, as fitToContents requires.
    table->fitToContents();
    return table;
}

RecordTable *WhatFollowedPage::recessionsTable()
{
    // One row per recession, in the order recessionWarnings returns them.
    const auto warnings = maravel::recessionWarnings(m_history);
    auto *table = new RecordTable(
        "tblRecessions", QStringLiteral("Recessions and warnings"),
        {QStringLiteral("Recession"), QStringLiteral("First inflationary\nreading"),
         QStringLiteral("Lead in\nmonths"), QStringLiteral("S&P 500,\nwarning to peak"),
         QStringLiteral("S&P 500,\npeak to trough")},
        static_cast<int>(warnings.size()));
    int row = 0;
    for (const maravel::RecessionWarning &w : warnings) {
        const QString cycle = historytext::monthSpan(w.recession.peak, w.recession.trough);
        // The default text stands when the peak is in the record but no warning came back. A peak
        // before the record's start replaces it, and a found warning is an index whose month is
        // shown.
        QString warning = QStringLiteral("None in the %1 months before").arg(Window);
        if (!w.peakInRecord)
            warning = QStringLiteral("The record begins after the peak");
        else if (w.warning)
            warning = historytext::monthYear(m_history.months()[*w.warning].month());
        table->setRow(row++, {cycle, warning,
                              w.leadMonths ? m_locale.toString(*w.leadMonths) : NotApplicable,
                              optionalChange(w.warningToPeak, m_locale),
                              optionalChange(w.peakToTrough, m_locale)});
    }
    table->fitToContents();
    return table;
}

RecordTable *WhatFollowedPage::warningsTable(const std::vector<maravel::Warning> &warnings)
{
    auto *table =
        new RecordTable("tblWarnings", QStringLiteral("Warnings and what followed"),
                        {QStringLiteral("Warning"), QStringLiteral("Inflationary\nmonths"),
                         QStringLiteral("Deepest\nreading"), QStringLiteral("Next\nrecession"),
                         QStringLiteral("Lead in\nmonths"), QStringLiteral("What followed"),
                         QStringLiteral("S&P 500\na year later")},
                        static_cast<int>(warnings.size()));
    const auto &months = m_history.months();
    int row = 0;
    for (const maravel::Warning &w : warnings) {
        // first, last and deepest are indices into months(), so the span and the deepest score are
        // read from the month records themselves.
        const maravel::MonthRecord &deepest = months[w.deepest];
        // The deepest reading shows as score then month, as in "-120 (Mar 2007)".
        table->setRow(row++,
                      {historytext::monthSpan(months[w.first].month(), months[w.last].month()),
                       m_locale.toString(w.inflationaryMonths),
                       QStringLiteral("%1 (%2)").arg(m_locale.toString(deepest.score()),
                                                     historytext::monthYear(deepest.month())),
                       w.nextPeak ? historytext::monthYear(*w.nextPeak)
                                  : QStringLiteral("None in the record"),
                       w.leadMonths ? m_locale.toString(*w.leadMonths) : NotApplicable,
                       outcomeText(w.outcome), optionalChange(w.yearLater, m_locale)});
    }
    table->fitToContents();
    return table;
}
