// The History window: opened from both menus as fresh, independent windows;
// the readout follows the keys and the mouse; the user's reading is placed in
// the record; copying gives the picture or the months as text.

#include "calculation.h"
#include "history.h"
#include "history_chart.h"
#include "history_data.h"
#include "maravel1.h"
#include "market_history.h"
#include "top_level_windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

QList<History *> openHistories()
{
    QList<History *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *history = qobject_cast<History *>(w); history && history->isVisible())
            windows << history;
    }
    return windows;
}

QStringList captions(QMenuBar *bar)
{
    QStringList result;
    for (const QAction *action : bar->actions())
        result << action->text();
    return result;
}

// The readout built independently from the data, field by field.
QString expectedReadout(int index)
{
    static const char *names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto &m = marketHistory().months().at(static_cast<std::size_t>(index));
    return QStringLiteral("%1 %2 \u00b7 T-bill %3 \u00b7 10-year %4 \u00b7 Maravel %5, %6 \u00b7 "
                          "S&P 500 %7")
        .arg(QLatin1String(names[m.month - 1]), QString::number(m.year),
             QString::fromStdString(m.figures.bill), QString::fromStdString(m.figures.note),
             QString::number(m.score), QString::fromUtf8(maravel::bandName(m.band).data()),
             QString::fromStdString(m.figures.sp500));
}

History *show(History *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

} // namespace

class tst_History : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { deleteTopLevelWindows(); }

    void bothMenusOpenFreshWindows();
    void indexWindowPassesItsScore_data();
    void indexWindowPassesItsScore();
    void readingSentence_data();
    void readingSentence();
    void readoutFollowsTheKeys();
    void readoutFollowsTheMouse();
    void copiesPictureAndData();
    void drawsTextInThePalettesColour();
    void deletesItselfWhenClosed();
};

void tst_History::bothMenusOpenFreshWindows()
{
    auto *frame = new Maravel1;
    frame->show();
    auto *index = new Calculation;
    index->show();
    QCOMPARE(captions(frame->menuBar()).mid(4), QStringList({"&About", "&History"}));
    QCOMPARE(captions(index->menuBar()), QStringList({"Starting Info", "Sample Data", "History"}));

    frame->mnuHistory->trigger();
    frame->mnuHistory->trigger();
    index->mnuHistory->trigger();
    const auto windows = openHistories();
    QCOMPARE(windows.size(), 3);
    QCOMPARE(QSet<History *>(windows.begin(), windows.end()).size(), 3);
    for (History *window : windows) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Maravel History - Sorvane Research"));
        QVERIFY(window->parentWidget() == nullptr);
        QVERIFY(!window->isModal());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(window->width() >= 800 && window->height() >= 500);
        QCOMPARE(window->chart->accessibleName(), QStringLiteral("Maravel history chart"));
        QCOMPARE(window->lblReadout->accessibleName(), QStringLiteral("Selected month"));
        QVERIFY(window->lblReading->isHidden());
        QVERIFY(window->lblReading->text().isEmpty());
    }
    // The windows outlive the windows that opened them.
    delete frame;
    delete index;
    QCOMPARE(openHistories().size(), 3);
}

void tst_History::indexWindowPassesItsScore_data()
{
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("typedScore"); // typed into txtCalc after Calculate
    QTest::addColumn<QString>("sentence");
    QTest::newRow("favourable") << "3.2"
                                << "4.75" << QString()
                                << "Your reading: 78, favorable. Of the 679 months since January "
                                   "1970, 65 read 78 or higher; the most recent was July 2022.";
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
    index->show();
    if (!bill.isEmpty()) {
        QTest::keyClicks(index->X, bill);
        QTest::keyClicks(index->Y, note);
        QTest::mouseClick(index->Calculations, Qt::LeftButton);
    }
    if (!typedScore.isEmpty())
        index->txtCalc->setText(typedScore);
    index->mnuHistory->trigger();
    QCOMPARE(openHistories().size(), 1);
    History *window = openHistories().constFirst();
    QCOMPARE(window->lblReading->text(), sentence);
    QCOMPARE(window->lblReading->isHidden(), sentence.isEmpty());
    QCOMPARE(window->lblReading->accessibleDescription(), sentence);
    QCOMPARE(window->lblReading->accessibleName(), QStringLiteral("Your reading"));
}

void tst_History::readingSentence_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("sentence");
    const QString since = QStringLiteral("Of the 679 months since January 1970, ");
    // Counts and months found independently from the data (awk over the copied text).
    QTest::newRow("zero") << 0 << int(maravel::EnvironmentBand::FavorableRising)
                          << "Your reading: 0, favorable. " + since +
                                 "384 read 0 or higher; the most recent was July 2026.";
    QTest::newRow("negative") << -49 << int(maravel::EnvironmentBand::Inflationary)
                              << "Your reading: -49, inflationary. " + since +
                                     "196 read -49 or lower; the most recent was October 2024.";
    QTest::newRow("once") << 100 << int(maravel::EnvironmentBand::FavorableFalling)
                          << "Your reading: 100, favorable. " + since +
                                 "only April 1977 read 100 or higher.";
    QTest::newRow("never") << -460 << int(maravel::EnvironmentBand::Deflationary)
                           << "Your reading: -460, deflationary. " + since +
                                  "none read -460 or lower.";
}

void tst_History::readingSentence()
{
    QFETCH(int, score);
    QFETCH(int, band);
    QFETCH(QString, sentence);
    QCOMPARE(History::readingSentence({score, static_cast<maravel::EnvironmentBand>(band)}),
             sentence);
}

void tst_History::readoutFollowsTheKeys()
{
    History *window = show(new History);
    const int last = static_cast<int>(marketHistory().months().size()) - 1;
    QTRY_VERIFY(window->chart->hasFocus());
    QCOMPARE(window->lblReadout->text(), expectedReadout(last));

    struct Step {
        Qt::Key key;
        int index;
    };
    // Page Down goes a year later, as in the Sample Data table.
    for (const Step &step :
         {Step{Qt::Key_Home, 0}, Step{Qt::Key_Left, 0}, Step{Qt::Key_Right, 1},
          Step{Qt::Key_PageDown, 13}, Step{Qt::Key_PageUp, 1}, Step{Qt::Key_End, last},
          Step{Qt::Key_PageDown, last}, Step{Qt::Key_Left, last - 1}}) {
        QTest::keyClick(window->chart, step.key);
        QCOMPARE(window->chart->cursorMonth(), step.index);
        QCOMPARE(window->lblReadout->text(), expectedReadout(step.index));
        QCOMPARE(window->lblReadout->accessibleDescription(), window->lblReadout->text());
    }

    // March 2007: 37 years and two months after the first month.
    QTest::keyClick(window->chart, Qt::Key_Home);
    for (int i = 0; i < 37; ++i)
        QTest::keyClick(window->chart, Qt::Key_PageDown);
    QTest::keyClick(window->chart, Qt::Key_Right);
    QTest::keyClick(window->chart, Qt::Key_Right);
    QCOMPARE(window->lblReadout->text(),
             QStringLiteral("Mar 2007 \u00b7 T-bill 4.990 \u00b7 10-year 4.556 \u00b7 Maravel -49, "
                            "inflationary \u00b7 S&P 500 1403.17"));
}

void tst_History::readoutFollowsTheMouse()
{
    History *window = show(new History);
    HistoryChart *chart = window->chart;
    const int last = static_cast<int>(marketHistory().months().size()) - 1;
    QTest::mouseMove(chart, QPoint(1, chart->height() / 2));
    QTRY_COMPARE(chart->cursorMonth(), 0);
    QCOMPARE(window->lblReadout->text(), expectedReadout(0));
    QTest::mouseMove(chart, QPoint(chart->width() / 2, chart->height() / 2));
    QTRY_VERIFY(chart->cursorMonth() > last / 3 && chart->cursorMonth() < 2 * last / 3);
    QCOMPARE(window->lblReadout->text(), expectedReadout(chart->cursorMonth()));
    QTest::mouseMove(chart, QPoint(chart->width() - 1, chart->height() / 2));
    QTRY_COMPARE(chart->cursorMonth(), last);
}

void tst_History::copiesPictureAndData()
{
    History *window = show(new History);
    QClipboard *clipboard = QApplication::clipboard();

    window->mnuCopyData->trigger();
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 680);
    QVERIFY(lines.first().startsWith(QLatin1String("DATE\tS&P500\t")));
    QCOMPARE(lines.last(), QStringLiteral("1-Jul-26\t7483.23\t3.700\t4.475\t30\tfavorable"));

    // Ctrl+C copies the picture, as drawn on screen.
    clipboard->clear();
    QTRY_VERIFY(window->chart->hasFocus());
    QTest::keyClick(window->chart, Qt::Key_C, Qt::ControlModifier);
    const QImage picture = clipboard->image();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), window->chart->size() * window->chart->devicePixelRatioF());
    QCOMPARE(window->chart->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(window->chart->actions(),
             QList<QAction *>({window->mnuCopyPicture, window->mnuCopyData}));
}

void tst_History::drawsTextInThePalettesColour()
{
    // Under a dark scheme the chart's labels, legend and credit line must
    // follow the palette, not keep a colour of their own.
    History *window = show(new History);
    QPalette dark = window->palette();
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    const QColor marker(255, 0, 255); // a text colour no other part uses
    dark.setColor(QPalette::WindowText, marker);
    dark.setColor(QPalette::Text, Qt::white);
    window->setPalette(dark);
    const QImage picture = window->chart->grab().toImage();
    const int bottomHalf = picture.height() / 2;
    int textPixels = 0;
    int darkPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            textPixels += c == marker;
            darkPixels += y > bottomHalf && c.lightness() < 80;
        }
    }
    QVERIFY2(textPixels > 200, qPrintable(QString::number(textPixels)));
    // The lower panel and its surroundings take the dark base and window.
    QVERIFY(darkPixels > picture.width() * bottomHalf / 2);
}

void tst_History::deletesItselfWhenClosed()
{
    QPointer<History> window = show(new History);
    window->close();
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(tst_History)
#include "tst_history.moc"
