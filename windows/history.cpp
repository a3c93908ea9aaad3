/*
 * Builds the History window: a chart of the record from marketHistory(), a label that reads out
 * the month at the chart's cursor and, when a reading is given, a sentence on how often the record
 * reached it. The chart's cursorMoved signal drives showMonth, which the constructor also calls
 * once so the readout has text before the cursor first moves. Two actions, attached to the chart
 * and shown as its context menu, put the chart's picture or the whole record as tab-separated text
 * on the clipboard. readingSentence is static and reads only the record, so it needs no window.
 */
#include "history.h"

#include "history_chart.h"
#include "history_data.h"
#include "market_history.h"
#include "resource_paths.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientTwips(13500, 9000);
// Separator between the fields of the readout, with a space on each side.
const QString Dot = QStringLiteral(" \u00b7 ");

// Month names in US English whatever the system's locale.
QString monthName(const maravel::HistoryMonth &month, const QString &format)
{
    // A fixed locale keeps month names and patterns the same on every system: year 2001, month 3
    // with "MMM yyyy" gives "Mar 2001". The day is set to 1 because only the year and month are
    // shown.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDate(month.year, month.month, 1), format);
}

QString fromStd(std::string_view text)
{
    // A string_view need not end in a terminator, so its pointer and length go in together, read
    // as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

History::History(std::optional<Reading> reading)
{
    setObjectName(QStringLiteral("History"));
    // Closing the window destroys it, so no one may keep its pointer past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Maravel History - Sorvane Research"));
    setAccessibleName(windowTitle());
    setWindowIcon(QIcon(resource::Icon32));

    chart = new HistoryChart(marketHistory(), this);
    // The chart gets only the score; the band is used only in the sentence below.
    chart->setReading(reading ? std::optional<int>(reading->score) : std::nullopt);

    lblReadout = new QLabel(this);
    lblReadout->setObjectName(QStringLiteral("lblReadout"));
    lblReadout->setAccessibleName(QStringLiteral("Selected month"));
    lblReadout->setTextFormat(Qt::PlainText);

    lblReading = new QLabel(this);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setAccessibleName(QStringLiteral("Your reading"));
    lblReading->setTextFormat(Qt::PlainText);
    lblReading->setWordWrap(true);
    if (reading) {
        lblReading->setText(readingSentence(*reading));
        // Same reason as for the readout in showMonth: the accessible name alone would hide the
        // sentence.
        lblReading->setAccessibleDescription(lblReading->text());
    } else {
        // With no reading the label is hidden, and the layout gives its room to the chart.
        lblReading->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chart, 1);
    layout->addWidget(lblReadout);
    layout->addWidget(lblReading);

    mnuCopyPicture = new QAction(QStringLiteral("Copy picture"), this);
    mnuCopyPicture->setObjectName(QStringLiteral("mnuCopyPicture"));
    // Only the picture takes the standard Copy shortcut; the data command has none here.
    mnuCopyPicture->setShortcut(QKeySequence::Copy);
    connect(mnuCopyPicture, &QAction::triggered, this, &History::copyPicture);
    mnuCopyData = new QAction(QStringLiteral("Copy data"), this);
    mnuCopyData->setObjectName(QStringLiteral("mnuCopyData"));
    connect(mnuCopyData, &QAction::triggered, this, &History::copyData);
    chart->addAction(mnuCopyPicture);
    chart->addAction(mnuCopyData);
    // A right-click on the chart lists its actions as a menu, in the order they were added.
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(chart, &HistoryChart::cursorMoved, this, &History::showMonth);
    // The signal covers later moves only; this direct call fills the readout for the starting
    // month.
    showMonth(chart->cursorMonth());
    resize(twips::size(ClientTwips));
    // Focus given to the window passes to the chart, so the arrow keys move the cursor at once.
    setFocusProxy(chart);
    chart->setFocus();
}

History::~History() = default;

// The threshold's direction follows the score's sign: 78 gives "78 or higher", -120 gives "-120 or
// lower". standingOf supplies a count and, if any month qualified, the index of the latest one;
// the sentence ends in one of three ways, for none, one or several months. It reads
// months.front(), so the record must hold at least one month.
QString History::readingSentence(const Reading &reading)
{
    const maravel::MarketHistory &history = marketHistory();
    const auto &months = history.months();
    const auto standing = history.standingOf(reading.score);
    const QString score = QString::number(reading.score);
    const QString threshold =
        score + (reading.score >= 0 ? QStringLiteral(" or higher") : QStringLiteral(" or lower"));
    // Each chained arg fills the lowest markers still left: first %1 and %2, then %3, then %4.
    QString sentence = QStringLiteral("Your reading: %1, %2. Of the %3 months since %4, ")
                           .arg(score, fromStd(maravel::bandName(reading.band)))
                           .arg(months.size())
                           .arg(monthName(months.front(), QStringLiteral("MMMM yyyy")));
    if (!standing.mostRecent)
        return sentence + QStringLiteral("none read %1.").arg(threshold);
    const QString recent = monthName(months[*standing.mostRecent], QStringLiteral("MMMM yyyy"));
    // With a count of 1 the latest month is the only one: "only March 2001 read 78 or higher.";
    // otherwise "3 read 78 or higher; the most recent was March 2001."
    if (standing.count == 1)
        return sentence + QStringLiteral("only %1 read %2.").arg(recent, threshold);
    return sentence + QStringLiteral("%1 read %2; the most recent was %3.")
                          .arg(QString::number(standing.count), threshold, recent);
}

void History::showMonth(int index)
{
    // at() throws for an index outside the record instead of reading past its end.
    const maravel::HistoryMonth &m = marketHistory().months().at(static_cast<std::size_t>(index));
    const QString text = monthName(m, QStringLiteral("MMM yyyy")) + Dot +
                         QStringLiteral("T-bill ") + fromStd(m.figures.bill) + Dot +
                         QStringLiteral("10-year ") + fromStd(m.figures.note) + Dot +
                         QStringLiteral("Maravel ") + QString::number(m.score) +
                         QStringLiteral(", ") + fromStd(maravel::bandName(m.band)) + Dot +
                         QStringLiteral("S&P 500 ") + fromStd(m.figures.sp500);
    lblReadout->setText(text);
    // A label with a name shows assistive tools only the name, so the text
    // goes into the description as well.
    lblReadout->setAccessibleDescription(text);
}

void History::copyPicture()
{
    QApplication::clipboard()->setImage(chart->picture());
}

void History::copyData()
{
    // The whole record, built as a std::string and read as UTF-8.
    QApplication::clipboard()->setText(QString::fromStdString(marketHistory().tabSeparated()));
}
