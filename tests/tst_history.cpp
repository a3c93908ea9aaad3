// The History window: opened from both menus as fresh, independent windows;
// the readout follows the keys and the mouse; the user's reading is compared
// with the months of its own group; copying gives the picture or the months
// as text; numbers follow the user's region; the layout fits small screens
// and keeps its labels apart.

#include "announcements.h"
#include "calculation.h"
#include "history.h"
#include "history_chart.h"
#include "history_data.h"
#include "history_layout.h"
#include "history_text.h"
#include "index_window_ui.h"
#include "maravel1.h"
#include "market_history.h"
#include "record_table.h"
#include "top_level_windows.h"
#include "what_followed.h"
#include "what_followed_page.h"
#include "widget_lookup.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using maravel::EnvironmentBand;

// Every test reads the one built-in record, so the counts and texts below are fixed by that data.
const maravel::MarketHistory &record()
{
    return builtInHistory();
}

// Only windows that are shown count, so a History that has been hidden is not included.
QList<History *> openHistories()
{
    return topLevelWindows<History>(Shown::Visible);
}

// Action texts as written, '&' markers included.
QStringList captions(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << action->text();
    return result;
}

// Index of the final month; with the 679 months the record holds, it is 678.
int lastMonth()
{
    return static_cast<int>(record().months().size()) - 1;
}

// The readout in the C region, built independently from the record.
QString expectedReadout(int index)
{
    static const char *names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto &m = record().months().at(static_cast<std::size_t>(index));
    // Only Inflationary and Deflationary have their own names; every other band reads "favorable".
    const char *group = m.band() == EnvironmentBand::Inflationary   ? "inflationary"
                        : m.band() == EnvironmentBand::Deflationary ? "deflationary"
                                                                    : "favorable";
    // The model gives a fraction; times 100, it is shown to one decimal.
    const double model =
        maravel::termSpreadRecessionChance(m.assessment.bill, m.assessment.note) * 100;
    // In "%8%%9" the middle '%' is a literal percent sign between the model figure and the
    // optional recession suffix, giving e.g. "43.1%".
    return QStringLiteral("%1 %2 \u00b7 T-bill %3 \u00b7 10-year %4 \u00b7 Maravel %5, %6 \u00b7 "
                          "S&P 500 %7 \u00b7 model %8%%9")
        .arg(QLatin1String(names[unsigned(m.date.month()) - 1]),
             QString::number(int(m.date.year())),
             QString::number(m.assessment.bill.raw() / 10000.0, 'f', 3),
             QString::number(m.assessment.note.raw() / 10000.0, 'f', 3), QString::number(m.score()),
             QLatin1String(group),
             QLocale(QLocale::English, QLocale::UnitedStates).toString(m.sp500 / 100.0, 'f', 2),
             QString::number(model, 'f', 1),
             m.recession ? QStringLiteral(" \u00b7 recession") : QString());
}

// What a screen reader reads for the widget: its accessible name.
QString nameOf(QWidget *widget)
{
    // Goes through QAccessible, so the result is what assistive technology receives, not merely a
    // widget property.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

History *show(History *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

History *showWithReading(int score, EnvironmentBand band)
{
    // Opens the window as if a reading had been passed in, with the given score and band and the
    // third field left empty.
    return show(new History(record(), History::Reading{score, band, std::nullopt}));
}

// The window an index window opens after 3.2 and 4.75: 78, favourable.
History *openedFromAnIndexWindow(const QString &bill, const QString &note)
{
    auto *index = new Calculation;
    const IndexWindowUi ui(index);
    index->show();
    QTest::keyClicks(ui.X, bill);
    QTest::keyClicks(ui.Y, note);
    QTest::mouseClick(ui.Calculations, Qt::LeftButton);
    const QList<History *> before = openHistories();
    ui.mnuHistory->trigger();
    History *window = nullptr;
    // Should more than one window appear, the last one found is returned.
    for (History *h : openHistories()) {
        if (!before.contains(h))
            window = h;
    }
    if (window != nullptr && !QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

QStringList rowOf(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(row, column)->text();
    return cells;
}

// Every text and swatch of the chart, which must not overlap one another
// nor leave the chart.
QList<QRectF> placedBoxes(const HistoryLayout &l)
{
    QList<QRectF> boxes;
    for (const auto *labels : {&l.valueLabels, &l.priceLabels, &l.yearLabels, &l.credit}) {
        for (const ChartLabel &label : *labels)
            boxes << label.box;
    }
    boxes << l.valueTitle.box << l.priceTitle.box;
    for (const LegendEntry &entry : l.legend)
        boxes << entry.swatch << entry.caption.box;
    return boxes;
}

// An empty result means every box lies inside the chart and no two overlap; otherwise it names the
// first fault found.
QString overlapsIn(const HistoryLayout &l)
{
    const QList<QRectF> boxes = placedBoxes(l);
    const QRectF whole(QPointF(0, 0), l.size);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!whole.contains(boxes[i]))
            return QStringLiteral("box %1 leaves the chart").arg(i);
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            // Overlaps narrower or shorter than 0.01 are ignored, so boxes that touch at an edge,
            // or meet only through rounding, pass.
            if (boxes[i].intersected(boxes[j]).width() > 0.01 &&
                boxes[i].intersected(boxes[j]).height() > 0.01)
                return QStringLiteral("boxes %1 and %2 overlap").arg(i).arg(j);
        }
    }
    return {};
}

} // namespace

// Each test builds its own windows and leaves them for cleanup to delete.
class tst_History : public QObject {
    Q_OBJECT

private slots:
    // Deletes every top-level window, including History windows that outlive the windows that
    // opened them.
    void cleanup() { deleteTopLevelWindows(); }

    void bothMenusOpenFreshWindows();
    void indexWindowPassesItsScore_data();
    void indexWindowPassesItsScore();
    void readingIsComparedWithItsGroup_data();
    void readingIsComparedWithItsGroup();
    void readoutFollowsTheKeys();
    void readoutFollowsTheMouse();
    void focusStaysOnTheVisiblePage();
    void copiesPictureAndData();
    void numbersFollowTheRegion();
    void whatFollowedTab();
    void warningsTable();
    void warningsSentenceCounts_data();
    void warningsSentenceCounts();
    void tablesCopyAsText();
    void drawsTextInThePalettesColour();
    void paintsEveryPixel_data();
    void paintsEveryPixel();
    void layoutKeepsLabelsApart_data();
    void layoutKeepsLabelsApart();
    void bandsCoverThePlot();
    void opensWithinTheScreen();
    void deletesItselfWhenClosed();
};

void tst_History::bothMenusOpenFreshWindows()
{
    auto *frame = new Maravel1;
    frame->show();
    auto *index = new Calculation;
    const IndexWindowUi ui(index);
    index->show();
    // The first four actions of the frame's menu bar are skipped; only the last two are checked.
    QCOMPARE(captions(frame->menuBar()->actions()).mid(4), QStringList({"&About", "&History"}));
    QCOMPARE(captions(index->menuBar()->actions()),
             QStringList({"Starting Info", "Sample Data", "History"}));

    QAction *frameHistory = child<QAction>(frame, "mnuHistory");
    // Two triggers from the frame and one from the index window must give three windows, none of
    // them reused.
    frameHistory->trigger();
    frameHistory->trigger();
    ui.mnuHistory->trigger();
    const auto windows = openHistories();
    QCOMPARE(windows.size(), 3);
    // The set drops duplicates, so a size of 3 proves the three windows are distinct objects.
    QCOMPARE(QSet<History *>(windows.begin(), windows.end()).size(), 3);
    for (History *window : windows) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Maravel History - Sorvane Research"));
        // No parent and not modal: each window stands alone and blocks nothing else.
        QVERIFY(window->parentWidget() == nullptr);
        QVERIFY(!window->isModal());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window->windowIcon().isNull());
        // Read as "Maravel history chart", with how to use it.
        QAccessibleInterface *chart =
            QAccessible::queryAccessibleInterface(child<HistoryChart>(window, "chart"));
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Maravel history"));
        QCOMPARE(chart->text(QAccessible::Description),
                 QStringLiteral("Left and Right move a month, Page Up and Page Down a year, Home "
                                "and End the ends"));
        auto *readout = child<QLabel>(window, "lblReadout");
        QCOMPARE(nameOf(readout), readout->text());
        // No reading came from the frame or an index window's menu in this test, so the reading
        // sentence stays hidden.
        QVERIFY(child<QLabel>(window, "lblReading")->isHidden());
        // Copying is on the menu bar, where the keyboard and a screen reader find it.
        QCOMPARE(captions(child<QMenuBar>(window, "menuBar")->actions()), QStringList({"&Edit"}));
        auto *copyPicture = child<QAction>(window, "mnuCopyPicture");
        auto *copyData = child<QAction>(window, "mnuCopyData");
        QCOMPARE(child<QMenu>(window, "mnuEdit")->actions(),
                 QList<QAction *>({copyPicture, copyData}));
        // QKeySequence::Copy is the platform's copy key, Ctrl+C on most systems.
        QCOMPARE(copyPicture->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(copyData->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    }
    // The windows outlive the windows that opened them.
    delete frame;
    delete index;
    QCOMPARE(openHistories().size(), 3);
}

void tst_History::indexWindowPassesItsScore_data()
{
    // Rows: a calculated score is passed on; nothing calculated passes nothing; a score typed over
    // the calculated one gives no sentence.
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("typedScore"); // typed into txtCalc after Calculate
    QTest::addColumn<QString>("sentence");
    QTest::newRow("favourable") << "3.2"
                                << "4.75" << QString()
                                << "Your reading: 78, favorable. Of the 382 favorable months since "
                                   "January 1970, 65 read 78 or higher; the most recent was July "
                                   "2022.";
    QTest::newRow("nothing calculated") << QString() << QString() << QString() << QString();
    QTest::newRow("edited by hand") << "3.2"
                                    << "4.75"
                                    << "12" << QString();
}

void tst_History::indexWindowPassesItsScore()
{
    QFETCH(QString, bill);
    QFETCH(QString, note);
    QFETCH(QString, typedScore);
    QFETCH(QString, sentence);

    auto *index = new Calculation;
    const IndexWindowUi ui(index);
    index->show();
    // Bill and note are typed only when the row gives them.
    if (!bill.isEmpty()) {
        QTest::keyClicks(ui.X, bill);
        QTest::keyClicks(ui.Y, note);
        QTest::mouseClick(ui.Calculations, Qt::LeftButton);
    }
    // Overwrites the calculated score after Calculate, as a user editing the box by hand would.
    if (!typedScore.isEmpty())
        ui.txtCalc->setText(typedScore);
    ui.mnuHistory->trigger();
    QCOMPARE(openHistories().size(), 1);
    auto *reading = child<QLabel>(openHistories().constFirst(), "lblReading");
    QCOMPARE(reading->text(), sentence);
    // The label is hidden exactly when there is no sentence, and its accessible name is the
    // sentence itself.
    QCOMPARE(reading->isHidden(), sentence.isEmpty());
    QCOMPARE(nameOf(reading), sentence);
}

void tst_History::readingIsComparedWithItsGroup_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("sentence");
    // Favorable readings are compared upward ("or higher") and the other groups downward ("or
    // lower"). At a score of 0 every month of the group qualifies, e.g. 133 of 133 inflationary.
    // One match names its month, and none says so.
    const auto since = [](int months, const char *group) {
        return QStringLiteral("Of the %1 %2 months since January 1970, ")
            .arg(months)
            .arg(QLatin1String(group));
    };
    // Counted independently from the scored months (awk over a dump).
    QTest::newRow("favorable") << 78 << int(EnvironmentBand::FavorableRising)
                               << "Your reading: 78, favorable. " + since(382, "favorable") +
                                      "65 read 78 or higher; the most recent was July 2022.";
    QTest::newRow("favorable 0") << 0 << int(EnvironmentBand::FavorableRising)
                                 << "Your reading: 0, favorable. " + since(382, "favorable") +
                                        "382 read 0 or higher; the most recent was July 2026.";
    QTest::newRow("once") << 100 << int(EnvironmentBand::FavorableFalling)
                          << "Your reading: 100, favorable. " + since(382, "favorable") +
                                 "only April 1977 read 100 or higher.";
    QTest::newRow("inflationary") << -23 << int(EnvironmentBand::Inflationary)
                                  << "Your reading: -23, inflationary. " +
                                         since(133, "inflationary") +
                                         "89 read -23 or lower; the most recent was April 2025.";
    QTest::newRow("inflationary 0")
        << 0 << int(EnvironmentBand::Inflationary)
        << "Your reading: 0, inflationary. " + since(133, "inflationary") +
               "133 read 0 or lower; the most recent was September 2025.";
    QTest::newRow("deflationary") << -404 << int(EnvironmentBand::Deflationary)
                                  << "Your reading: -404, deflationary. " +
                                         since(164, "deflationary") +
                                         "67 read -404 or lower; the most recent was January 2022.";
    QTest::newRow("deflationary 0")
        << 0 << int(EnvironmentBand::Deflationary)
        << "Your reading: 0, deflationary. " + since(164, "deflationary") +
               "164 read 0 or lower; the most recent was June 2022.";
    QTest::newRow("never") << -460 << int(EnvironmentBand::Deflationary)
                           << "Your reading: -460, deflationary. " + since(164, "deflationary") +
                                  "none read -460 or lower.";
}

void tst_History::readingIsComparedWithItsGroup()
{
    QFETCH(int, score);
    QFETCH(int, band);
    QFETCH(QString, sentence);
    // The band travels through the data table as an int and is cast back here.
    History *window = showWithReading(score, static_cast<EnvironmentBand>(band));
    QCOMPARE(child<QLabel>(window, "lblReading")->text(), sentence);
}

void tst_History::readoutFollowsTheKeys()
{
    History *window = show(new History(record()));
    auto *chart = child<HistoryChart>(window, "chart");
    auto *readout = child<QLabel>(window, "lblReadout");
    const int last = lastMonth();
    // The chart takes focus when the window opens, with its cursor on the last month.
    QTRY_VERIFY(chart->hasFocus());
    QCOMPARE(readout->text(), expectedReadout(last));
    Announcements heard(window);

    struct Step {
        Qt::Key key;
        int index;
    };
    // Page Down goes a year later, as in the Sample Data table.
    for (const Step &step :
         {Step{Qt::Key_Home, 0}, Step{Qt::Key_Left, 0}, Step{Qt::Key_Right, 1},
          Step{Qt::Key_PageDown, 13}, Step{Qt::Key_PageUp, 1}, Step{Qt::Key_End, last},
          Step{Qt::Key_PageDown, last}, Step{Qt::Key_Left, last - 1}}) {
        QTest::keyClick(chart, step.key);
        QCOMPARE(chart->cursorMonth(), step.index);
        QCOMPARE(readout->text(), expectedReadout(step.index));
        QCOMPARE(nameOf(readout), readout->text());
        // Spoken at once, also where the cursor stays at an end.
        QCOMPARE(heard.texts.last(), readout->text());
    }
    // Eight keys, eight announcements. A is not a navigation key, so it adds none.
    QCOMPARE(heard.texts.size(), 8);
    QTest::keyClick(chart, Qt::Key_A);
    QCOMPARE(heard.texts.size(), 8);

    // March 2007, then January 2008, the first month of a recession.
    chart->setCursorMonth(37 * 12 + 2);
    QCOMPARE(readout->text(),
             QStringLiteral("Mar 2007 \u00b7 T-bill 4.990 \u00b7 10-year 4.556 \u00b7 Maravel -49, "
                            "inflationary \u00b7 S&P 500 1,403.17 \u00b7 model 43.1%"));
    chart->setCursorMonth(38 * 12);
    QVERIFY(readout->text().endsWith(QStringLiteral(" \u00b7 recession")));
}

void tst_History::readoutFollowsTheMouse()
{
    History *window = show(new History(record()));
    auto *chart = child<HistoryChart>(window, "chart");
    const auto *readout = child<QLabel>(window, "lblReadout");
    Announcements heard(window);
    const int last = lastMonth();
    // x = 1 maps to the first month and width - 1 to the last; the middle falls within the middle
    // third of the months.
    QTest::mouseMove(chart, QPoint(1, chart->height() / 2));
    QTRY_COMPARE(chart->cursorMonth(), 0);
    QCOMPARE(readout->text(), expectedReadout(0));
    QTest::mouseMove(chart, QPoint(chart->width() / 2, chart->height() / 2));
    QTRY_VERIFY(chart->cursorMonth() > last / 3 && chart->cursorMonth() < 2 * last / 3);
    QCOMPARE(readout->text(), expectedReadout(chart->cursorMonth()));
    QTest::mouseMove(chart, QPoint(chart->width() - 1, chart->height() / 2));
    QTRY_COMPARE(chart->cursorMonth(), last);
    QVERIFY(heard.texts.isEmpty()); // the pointer passing by says nothing
}

void tst_History::focusStaysOnTheVisiblePage()
{
    // Opened with a reading, so the "What followed" page has its sentence to speak.
    History *window = openedFromAnIndexWindow(QStringLiteral("3.2"), QStringLiteral("4.75"));
    QVERIFY(window != nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *chart = child<HistoryChart>(window, "chart");
    auto *tabs = child<QTabWidget>(window, "tabs");
    QTRY_VERIFY(chart->hasFocus());
    QTabBar *bar = tabs->tabBar();
    const auto tab = [](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    // On the chart page Tab has only two stops, the tab bar and the chart.
    QCOMPARE(tab(), bar);
    QCOMPARE(tab(), chart);

    // Ctrl+Tab goes into the next page, whose sentence is then spoken.
    Announcements heard(window);
    // Ctrl+Tab moves to the next page and focus lands in its first table.
    QWidget *landed = tab(Qt::ControlModifier);
    // The page makes its parts when first shown.
    auto *byBand = child<RecordTable>(window, "tblByBand");
    auto *recessions = child<RecordTable>(window, "tblRecessions");
    auto *warnings = child<RecordTable>(window, "tblWarnings");
    QCOMPARE(landed, byBand);
    QCOMPARE(heard.texts, QStringList(child<QLabel>(window, "lblReadingsLike")->text()));
    // Tab goes round the page's tables and the tab bar, either way, and
    // never into the chart behind.
    const QList<QWidget *> round = {recessions, warnings, bar, byBand};
    // Going round twice proves the order repeats rather than ending at the tab bar.
    for (QWidget *next : round + round)
        QCOMPARE(tab(), next);
    // Shift+Tab runs the same ring backwards, from the first table to the tab bar and back to the
    // first table.
    for (QWidget *next : QList<QWidget *>{bar, warnings, recessions, byBand, bar})
        QCOMPARE(tab(Qt::ShiftModifier), next);

    // From the tab bar, Ctrl+Tab leaves the focus there.
    QCOMPARE(tab(Qt::ControlModifier), bar);
    // From the last page, Ctrl+Tab wraps back to page 0, and the readout of that page is spoken.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(heard.texts.last(), child<QLabel>(window, "lblReadout")->text());
    QCOMPARE(tab(), chart);
}

void tst_History::copiesPictureAndData()
{
    History *window = showWithReading(78, EnvironmentBand::FavorableRising);
    auto *chart = child<HistoryChart>(window, "chart");
    const auto *status = child<QLabel>(window, "lblStatus");
    QClipboard *clipboard = QApplication::clipboard();
    QTRY_VERIFY(chart->hasFocus());
    // The status line stays hidden until something is copied.
    QVERIFY(status->isHidden());
    Announcements heard(window);

    // Ctrl+Shift+C copies the data: 679 months plus a header gives 680 lines. Empty parts are
    // skipped, so a final newline adds no line.
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Said on the window's status line and to a screen reader alike.
    QCOMPARE(status->text(), QStringLiteral("Copied 679 months as tab-separated text."));
    QVERIFY(status->isVisible());
    QCOMPARE(heard.texts, QStringList(status->text()));
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 680);
    QCOMPARE(lines.first(), QStringLiteral("Date\tS&P 500\t90-day T-bill rate\t10-year Treasury "
                                           "rate\tMaravel\tBand\tRecession"));
    QCOMPARE(lines[1], QStringLiteral("1970-01-02\t93.00\t7.920\t7.860\t-23\tinflationary\tyes"));
    QCOMPARE(lines.last(), QStringLiteral("2026-07-01\t7483.23\t3.700\t4.475\t30\tfavorable\tno"));

    // Ctrl+C: the chart as drawn, with the readout and the sentence under it.
    clipboard->clear();
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    const QImage picture = clipboard->image();
    // The message quotes the picture's actual size, so the expected text is built from the image
    // itself.
    const QString told = QStringLiteral("Copied the chart as a picture, %1 by %2 pixels.")
                             .arg(picture.width())
                             .arg(picture.height());
    QCOMPARE(status->text(), told);
    QCOMPARE(heard.texts.last(), told);
    const qreal ratio = chart->devicePixelRatioF();
    // The picture is in device pixels: the chart's width times its device pixel ratio, and at
    // least the chart's height plus two lines of text, scaled the same way.
    QCOMPARE(picture.width(), qRound(chart->width() * ratio));
    const int textHeight = window->fontMetrics().height() * 2;
    QVERIFY2(picture.height() >= (chart->height() + textHeight) * ratio,
             qPrintable(QString::number(picture.height())));
    // The readout's own pixels: text coloured like the window's text.
    const QColor text = window->palette().color(QPalette::WindowText);
    int textPixels = 0;
    // Counts only pixels below the chart area that equal the window's text colour exactly; more
    // than 100 shows the text was drawn in that colour.
    for (int y = chart->height() * ratio; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            textPixels += picture.pixelColor(x, y) == text;
    }
    QVERIFY2(textPixels > 100, qPrintable(QString::number(textPixels)));
}

void tst_History::numbersFollowTheRegion()
{
    // Runs only under a German numeric locale, which writes a decimal comma and groups with a full
    // stop.
    if (!qEnvironmentVariable("LC_NUMERIC").startsWith(QLatin1String("de_DE")))
        QSKIP("needs LC_NUMERIC=de_DE.UTF-8 in the environment");
    History *window = showWithReading(-23, EnvironmentBand::Inflationary);
    auto *chart = child<HistoryChart>(window, "chart");
    const auto *readout = child<QLabel>(window, "lblReadout");
    chart->setCursorMonth(1);
    // Every figure in the readout switches to the decimal comma, including the model percentage.
    QCOMPARE(
        readout->text(),
        QStringLiteral("Feb 1970 \u00b7 T-bill 7,720 \u00b7 10-year 7,650 \u00b7 Maravel -23, "
                       "inflationary \u00b7 S&P 500 85,75 \u00b7 model 37,4% \u00b7 recession"));
    chart->setCursorMonth(lastMonth());
    // The readout groups thousands, "7.483,23".
    QVERIFY2(readout->text().endsWith(QStringLiteral("S&P 500 7.483,23 \u00b7 model 16,6%")),
             qPrintable(readout->text()));

    child<QAction>(window, "mnuCopyData")->trigger();
    const QStringList lines =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Copied data keeps the decimal comma but drops grouping, "7483,23". lines[2] is February
    // 1970, after the header and January.
    QCOMPARE(lines[2], QStringLiteral("1970-02-02\t85,75\t7,720\t7,650\t-23\tinflationary\tyes"));
    QCOMPARE(lines.last(), QStringLiteral("2026-07-01\t7483,23\t3,700\t4,475\t30\tfavorable\tno"));

    // The rates are typed with commas, as this locale writes them.
    History *fromIndex = openedFromAnIndexWindow(QStringLiteral("3,2"), QStringLiteral("4,75"));
    QVERIFY(fromIndex != nullptr);
    // Page 1 is "What followed"; its tables exist only once it has been shown.
    child<QTabWidget>(fromIndex, "tabs")->setCurrentIndex(1);
    QCOMPARE(child<RecordTable>(fromIndex, "tblByBand")->item(4, 5)->text(),
             QStringLiteral("+11,3%"));
    QVERIFY(child<QLabel>(fromIndex, "lblReadingsLike")
                ->text()
                .endsWith(QStringLiteral(
                    "gives 7,1% for a recession within 12 months at 3,2 and 4,75.")));
    QCOMPARE(rowOf(child<RecordTable>(fromIndex, "tblWarnings"), 4),
             QStringList({"Sep 1998 \u2013 Dec 1998", "3", "-7 (Oct 1998)", "Mar 2001", "30",
                          "No recession within 24 months", "+33,9%"}));

    QStringList priceLabels;
    for (const ChartLabel &label : chart->layout().priceLabels)
        priceLabels << label.text;
    // A price label of one thousand, grouped the German way.
    QVERIFY2(priceLabels.contains(QStringLiteral("1.000")), qPrintable(priceLabels.join(' ')));
}

void tst_History::whatFollowedTab()
{
    History *window = openedFromAnIndexWindow(QStringLiteral("3.2"), QStringLiteral("4.75"));
    QVERIFY(window != nullptr);
    auto *tabs = child<QTabWidget>(window, "tabs");
    auto *chart = child<HistoryChart>(window, "chart");
    QCOMPARE(tabs->tabText(1), QStringLiteral("What followed"));
    QTRY_VERIFY(chart->hasFocus());
    // Ctrl+Tab from the chart opens page 1.
    QTest::keyClick(chart, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentWidget(), child<WhatFollowedPage>(window, "whatFollowed"));

    // Worked out from the data files by a separate script.
    auto *byBand = child<RecordTable>(window, "tblByBand");
    auto *recessions = child<RecordTable>(window, "tblRecessions");
    QCOMPARE(byBand->accessibleName(), QStringLiteral("What followed, by band"));
    // In the All months row the totals 667 and 655 are 12 and 24 fewer than the 679 months.
    QCOMPARE(rowOf(byBand, 4), QStringList({"All months", "679", "84 of 667 (13%)",
                                            "162 of 655 (25%)", "511 of 667 (77%)", "+11.3%"}));
    QCOMPARE(rowOf(byBand, 2), QStringList({"Inflationary", "133", "58 of 131 (44%)",
                                            "75 of 121 (62%)", "82 of 131 (63%)", "+10.3%"}));
    // The reading's band is marked in words, which a screen reader reads too.
    QCOMPARE(byBand->item(0, 0)->text(),
             QStringLiteral("Favorable, below the peak (your reading)"));
    // The marked row also sets column 3 in bold.
    QVERIFY(byBand->item(0, 3)->font().bold());
    QCOMPARE(byBand->item(1, 0)->text(), QStringLiteral("Favorable, above the peak"));
    // A screen reader meets a table and reads it cell by cell.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(byBand);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("What followed, by band"));
    // Five rows: the two favorable bands, inflationary, deflationary, then all months.
    QCOMPARE(table->tableInterface()->rowCount(), 5);
    QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("Favorable, below the peak (your reading)"));
    QCOMPARE(table->tableInterface()->cellAt(2, 2)->text(QAccessible::Name),
             QStringLiteral("58 of 131 (44%)"));

    QCOMPARE(recessions->accessibleName(), QStringLiteral("Recessions and warnings"));
    QCOMPARE(recessions->rowCount(), 8);
    // The first recession began before the record did, so it has no warning and its lead shows an
    // em dash.
    QCOMPARE(
        rowOf(recessions, 0).mid(0, 3),
        QStringList({"Dec 1969 \u2013 Nov 1970", "The record begins after the peak", "\u2014"}));
    QCOMPARE(rowOf(recessions, 1),
             QStringList({"Nov 1973 \u2013 Mar 1975", "Apr 1973", "7", "-2.3%", "-22.9%"}));

    const QString sentence = QStringLiteral(
        "Readings like yours: 65 months. A recession began within 12 months after 0 of 65 (0%) "
        "and within 24 months after 14 of 65 (22%). The S&P 500 was higher a year later after "
        "42 of 65 (65%), median change +4.7%. The term-spread model gives 7.1% for a recession "
        "within 12 months at 3.2 and 4.75.");
    auto *readingsLike = child<QLabel>(window, "lblReadingsLike");
    QCOMPARE(readingsLike->text(), sentence);
    QCOMPARE(nameOf(readingsLike), sentence);

    // The tables show every column whole at the window's usual size.
    window->resize(900, 600);
    QTRY_COMPARE(window->size(), QSize(900, 600));
    const auto *tables = child<QScrollArea>(window, "tables");
    // At 900 by 600 the tables' scroll area is wide enough that no sideways scrolling is needed.
    QTRY_VERIFY(tables->widget()->minimumSizeHint().width() <= tables->viewport()->width());
    for (const RecordTable *table :
         {byBand, recessions, child<RecordTable>(window, "tblWarnings")}) {
        QVERIFY(table->viewport()->height() >= table->verticalHeader()->length());
        QVERIFY(table->viewport()->width() >= table->horizontalHeader()->length());
        // Each column must be at least as wide as its header's hint and the widest cell text in
        // it, so nothing is cut short.
        for (int column = 0; column < table->columnCount(); ++column) {
            int widest = table->horizontalHeader()->sectionSizeHint(column);
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *cell = table->item(row, column);
                widest =
                    std::max(widest, QFontMetrics(cell->font()).horizontalAdvance(cell->text()));
            }
            QVERIFY2(table->columnWidth(column) >= widest,
                     qPrintable(table->objectName() + QString::number(column)));
        }
    }

    // Without a reading: no row marked, no sentence.
    History *plain = show(new History(record()));
    child<QTabWidget>(plain, "tabs")->setCurrentIndex(1);
    QVERIFY(child<QLabel>(plain, "lblReadingsLike")->isHidden());
    QCOMPARE(child<RecordTable>(plain, "tblByBand")->item(0, 0)->text(),
             QStringLiteral("Favorable, below the peak"));
}

void tst_History::warningsTable()
{
    History *window = show(new History(record()));
    child<QTabWidget>(window, "tabs")->setCurrentIndex(1);
    auto *table = child<RecordTable>(window, "tblWarnings");
    auto *label = child<QLabel>(window, "lblWarnings");
    // The figures worked out independently from the data files.
    const QList<QStringList> rows = {
        {"Jan 1970 \u2013 Mar 1970", "3", "-23 (Jan 1970)", "Nov 1973", "46",
         "Began during a recession", "-2.0%"},
        {"Apr 1973 \u2013 Dec 1974", "19", "-83 (Sep 1973)", "Nov 1973", "7",
         "Recession within 24 months", "-15.4%"},
        {"Nov 1978 \u2013 Sep 1981", "31", "-74 (Apr 1980)", "Jan 1980", "14",
         "Recession within 24 months", "+5.9%"},
        {"Apr 1989 \u2013 Jan 1990", "10", "-20 (Jun 1989)", "Jul 1990", "15",
         "Recession within 24 months", "+14.3%"},
        {"Sep 1998 \u2013 Dec 1998", "3", "-7 (Oct 1998)", "Mar 2001", "30",
         "No recession within 24 months", "+33.9%"},
        {"Apr 2000 \u2013 Mar 2001", "10", "-66 (Jan 2001)", "Mar 2001", "11",
         "Recession within 24 months", "-23.9%"},
        {"Feb 2006 \u2013 Aug 2007", "16", "-52 (Dec 2006)", "Dec 2007", "22",
         "Recession within 24 months", "+12.7%"},
        {"May 2019 \u2013 Mar 2020", "8", "-105 (Sep 2019)", "Feb 2020", "9",
         "Recession within 24 months", "-3.2%"},
        {"Nov 2022 \u2013 Sep 2025", "33", "-136 (Jun 2023)", "None in the record", "\u2014",
         "No recession within 24 months", "+9.9%"},
    };
    // Nine warnings, one row each, compared cell by cell.
    QCOMPARE(table->rowCount(), rows.size());
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(rowOf(table, row), rows[row]);

    // A screen reader meets a table with its column headers, cell by cell.
    QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(table);
    QVERIFY(a11y != nullptr && a11y->tableInterface() != nullptr);
    QCOMPARE(a11y->role(), QAccessible::Table);
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Warnings and what followed"));
    // Row 8 is the last warning and column 3 the next recession.
    QAccessibleTableCellInterface *cell =
        a11y->tableInterface()->cellAt(8, 3)->tableCellInterface();
    // Qt makes the header cell on each call and keeps no record of it: the
    // caller lets it go, through the cache so that any version that does keep
    // one stays consistent.
    QAccessibleInterface *header = cell->columnHeaderCells().constFirst();
    const QString headerName = header->text(QAccessible::Name);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    // The header is split over two lines on screen; the copied text writes it on one line.
    QCOMPARE(headerName, QStringLiteral("Next\nrecession"));
    QCOMPARE(a11y->tableInterface()->cellAt(8, 3)->text(QAccessible::Name),
             QStringLiteral("None in the record"));

    // Of the nine warnings, the first began during a recession, which leaves eight. Six of those
    // were followed within 24 months, and the two that were not are named.
    const QString sentence = QStringLiteral(
        "Of the 8 warnings that began outside a recession, 6 were followed by a recession within "
        "24 months; September 1998 and November 2022 were not. Every recession since 1973 "
        "followed a warning.");
    QCOMPARE(label->text(), sentence);
    QCOMPARE(nameOf(label), sentence);
    // Tab reaches the table, not the sentence: the table is read with it.
    QCOMPARE(a11y->text(QAccessible::Description), sentence);
    // Under its table, and read after it.
    QVERIFY(label->geometry().top() >= table->geometry().bottom());
    // At the window's smallest size the tables scroll sideways; the sentence
    // wraps within what is in view instead, whole.
    window->resize(window->minimumSizeHint());
    QTRY_COMPARE(window->size(), window->minimumSizeHint());
    QTRY_VERIFY(label->width() <= child<QScrollArea>(window, "tables")->viewport()->width());
    QVERIFY(label->width() < table->width());
    // The label is tall enough for the wrapped text at its current width, so no line is cut off.
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    QVERIFY(label->geometry().top() >= table->geometry().bottom());
}

void tst_History::warningsSentenceCounts_data()
{
    // Month i of the record is January 2000 plus i months, so 10 is November 2000, 35 December
    // 2002, and 50 March 2004.
    QTest::addColumn<QList<int>>("inflationary"); // month indexes of a 60-month record
    QTest::addColumn<QString>("sentence");
    // One recession, its peak in month 30 (July 2002), its trough in month 33.
    QTest::newRow("one of each")
        << QList<int>{10, 31, 50}
        << QStringLiteral("Of the 2 warnings that began outside a recession, 1 was followed by a "
                          "recession within 24 months; for March 2004 it is too soon to tell. "
                          "Every recession since 2002 followed a warning.");
    // The recession at 30 comes 28 months after 2, too late to count. 35 comes after the trough at
    // 33, and no recession follows it.
    QTest::newRow("none followed")
        << QList<int>{2, 35} // the record ends 24 months after the second
        << QStringLiteral("Of the 2 warnings that began outside a recession, 0 were followed by a "
                          "recession within 24 months; March 2000 and December 2002 were not. "
                          "0 of the 1 recessions since 2002 followed a warning.");
}

void tst_History::warningsSentenceCounts()
{
    QFETCH(QList<int>, inflationary);
    QFETCH(QString, sentence);
    // Every month is favorable with a flat S&P 500, so only the listed indexes are warnings.
    std::vector<maravel::MonthRecord> months(60);
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Adding chrono months to a year and month rolls over years as well, and "/ day(1)" fixes
        // each date on the first of its month.
        months[i].date = (std::chrono::year(2000) / std::chrono::January + std::chrono::months(i)) /
                         std::chrono::day(1);
        months[i].sp500 = 10000;
        months[i].assessment.band = EnvironmentBand::FavorableRising;
    }
    for (int i : inflationary)
        months[static_cast<std::size_t>(i)].assessment.band = EnvironmentBand::Inflationary;
    // The recession's peak and trough are the months at indexes 30 and 33.
    const maravel::Recession recession{months[30].month(), months[33].month()};
    const maravel::MarketHistory history(std::move(months), {recession});
    // Called with the C locale, so the sentence does not depend on the machine's region.
    QCOMPARE(historytext::warningsSentence(history, maravel::warnings(history), QLocale::c()),
             sentence);
}

void tst_History::tablesCopyAsText()
{
    History *window = show(new History(record()));
    child<QTabWidget>(window, "tabs")->setCurrentIndex(1);
    auto *table = child<RecordTable>(window, "tblByBand");
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QClipboard *clipboard = QApplication::clipboard();

    // Nothing selected: the whole table, with its column names.
    table->clearSelection();
    // Six lines: the header and five rows.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QStringList lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral("Band\tMonths\tRecession within 12 months\tRecession "
                                      "within 24 months\tS&P 500 higher a year later\tMedian "
                                      "change in a year"));
    QVERIFY(lines[5].startsWith(QStringLiteral("All months\t679\t84 of 667 (13%)\t")));

    // A block of cells: only those.
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 3, 1), true);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("Inflationary\t133\nDeflationary\t164\n"));

    // The warnings, whole: the column names on one line each.
    table = child<RecordTable>(window, "tblWarnings");
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and nine warnings.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QStringLiteral("Warning\tInflationary months\tDeepest reading\tNext "
                                      "recession\tLead in months\tWhat followed\tS&P 500 a year "
                                      "later"));
    QCOMPARE(lines[9], QStringLiteral("Nov 2022 \u2013 Sep 2025\t33\t-136 (Jun 2023)\tNone in "
                                      "the record\t\u2014\tNo recession within 24 months\t+9.9%"));
}

void tst_History::drawsTextInThePalettesColour()
{
    // Under a dark scheme the chart's labels, legend and credit line must
    // follow the palette, not keep a colour of their own.
    History *window = show(new History(record()));
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    // Magenta as the text colour, so any pixel counted as text can only come from a label drawn in
    // the palette's colour.
    const QColor marker(255, 0, 255); // a text colour no other part uses
    dark.setColor(QPalette::WindowText, marker);
    dark.setColor(QPalette::Text, Qt::white);
    window->setPalette(dark);
    const QImage picture = child<HistoryChart>(window, "chart")->grab().toImage();
    const int bottomHalf = picture.height() / 2;
    int textPixels = 0;
    int darkPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            textPixels += c == marker;
            // Only the lower half is counted, and only dark pixels; the window (53, 53, 53) and
            // base (42, 42, 42) colours both have a lightness below 80.
            darkPixels += y > bottomHalf && c.lightness() < 80;
        }
    }
    QVERIFY2(textPixels > 200, qPrintable(QString::number(textPixels)));
    // The lower panel and its surroundings take the dark base and window.
    QVERIFY(darkPixels > picture.width() * bottomHalf / 2);
}

void tst_History::paintsEveryPixel_data()
{
    // Device pixel ratios; 1.5 gives fractional edges where a gap between panels could appear.
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void tst_History::paintsEveryPixel()
{
    // The chart is opaque: a pixel left out at a panel's edge would show
    // whatever the picture held before.
    QFETCH(qreal, ratio);
    History *window = showWithReading(78, EnvironmentBand::FavorableRising);
    auto *chart = child<HistoryChart>(window, "chart");
    const QColor marker(255, 0, 255);
    for (const QSize size : {QSize(884, 525), QSize(461, 213), QSize(607, 263)}) {
        // The image holds size times ratio device pixels but is painted in logical units. It
        // starts filled with magenta, so any magenta left afterwards was not painted.
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(marker);
        QPainter painter(&image);
        chart->paintChart(painter, size);
        painter.end();
        int unpainted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                unpainted += image.pixelColor(x, y) == marker;
        }
        QCOMPARE(unpainted, 0);
    }
}

void tst_History::layoutKeepsLabelsApart_data()
{
    QTest::addColumn<bool>("reading");
    // An empty size means the window's minimum size hint; otherwise openingSize fits the window to
    // that screen area.
    QTest::addColumn<QSize>("available"); // logical pixels; empty: the window's minimum
    QTest::newRow("minimum") << false << QSize();
    QTest::newRow("minimum, with a reading") << true << QSize();
    // 1280 x 800 at a scale factor of 2.
    QTest::newRow("small screen at scale 2") << true << QSize(640, 400);
    QTest::newRow("full HD") << true << QSize(1920, 1080);
}

void tst_History::layoutKeepsLabelsApart()
{
    QFETCH(bool, reading);
    QFETCH(QSize, available);
    // -459, deflationary, is given as the reading.
    History *window = reading ? showWithReading(-459, EnvironmentBand::Deflationary)
                              : show(new History(record()));
    const QSize size = available.isEmpty() ? window->minimumSizeHint()
                                           : openingSize(QSize(900, 600), window->minimumSizeHint(),
                                                         available, QMargins(8, 40, 8, 8));
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    const HistoryLayout &l = child<HistoryChart>(window, "chart")->layout();
    QVERIFY2(overlapsIn(l).isEmpty(), qPrintable(overlapsIn(l)));
    QVERIFY(l.valueLabels.size() >= 3);
    QVERIFY(l.priceLabels.size() >= 2);
    QVERIFY(l.yearLabels.size() >= 3);
    // A reading adds one legend entry, six instead of five.
    QCOMPARE(l.legend.size(), reading ? 6u : 5u);
    // Nothing under the chart is cut off either.
    for (QLabel *label :
         {child<QLabel>(window, "lblReadout"), child<QLabel>(window, "lblReading")}) {
        if (!label->isHidden())
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
}

// Bands must tile the plot: the first starts at 0, each starts where the one before ends,
// neighbours differ in role, and the last ends at monthCount.
void tst_History::bandsCoverThePlot()
{
    History *window = show(new History(record()));
    const HistoryLayout &l = child<HistoryChart>(window, "chart")->layout();
    QCOMPARE(l.bands.front().first, 0);
    QCOMPARE(l.bands.back().end, l.monthCount);
    QCOMPARE(l.monthCount, lastMonth() + 1);
    for (std::size_t i = 1; i < l.bands.size(); ++i) {
        QCOMPARE(l.bands[i].first, l.bands[i - 1].end);
        QVERIFY(l.bands[i].role != l.bands[i - 1].role);
    }
    // Month 0 sits on the plot's left edge and monthCount on its right, within 1e-6 to allow for
    // floating-point error.
    QCOMPARE(l.left(0), l.top.left());
    QVERIFY(qAbs(l.left(l.monthCount) - l.top.right()) < 1e-6);
    int recessionMonths = 0;
    for (const MonthRun &run : l.recessions)
        recessionMonths += run.end - run.first;
    // The record's eight recessions cover 85 months in all.
    QCOMPARE(recessionMonths, 85);
    QCOMPARE(l.recessions.size(), 8u);
}

void tst_History::opensWithinTheScreen()
{
    struct Case {
        QSize available, expected;
    };
    const QSize preferred(900, 600);
    const QSize minimum(420, 330);
    const QMargins frame(8, 40, 8, 8);
    // At 1920 by 1080 the preferred size fits. At 640 by 400 the frame is taken off, 16 pixels
    // across and 48 down, giving 624 by 352. At 400 by 300 the window stays at its minimum even
    // though that exceeds the screen.
    for (const Case &c : {Case{QSize(1920, 1080), preferred}, Case{QSize(640, 400), {624, 352}},
                          Case{QSize(400, 300), minimum}})
        QCOMPARE(openingSize(preferred, minimum, c.available, frame), c.expected);

    History *window = show(new History(record()));
    const QRect available = window->screen()->availableGeometry();
    // The real window also fits its screen's available area and is no narrower than its minimum.
    QVERIFY(window->width() <= available.width() && window->height() <= available.height());
    QVERIFY(window->width() >= window->minimumSizeHint().width());
}

// The window deletes itself when closed; the QPointer turns null once it is gone.
void tst_History::deletesItselfWhenClosed()
{
    QPointer<History> window = show(new History(record()));
    window->close();
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(tst_History)
#include "tst_history.moc"
