// The Starting Info and Sample Data windows: fresh, independent instances,
// each at the top of the full built-in document.

#include "info.h"
#include "publisher.h"
#include "reading_window.h"
#include "sample_data.h"
#include "top_level_windows.h"
#include "widget_lookup.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// Each test slot opens its own windows through open(), and cleanup() deletes every top-level
// window afterwards, so no window or edited text carries over from one test or data row to the
// next.
class tst_ReadingWindows : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void opensFreshWindowsAtTheTop_data();
    void opensFreshWindowsAtTheTop();
    void editsStayInTheirWindow();
    void tabMovesTheFocus_data();
    void tabMovesTheFocus();
    void showsThePublishersAddress();
    void alignsTheTableColumns();
    void deletesItselfWhenClosed();

private:
    template <typename Window> static Window *open()
    {
        // The window has no parent, which is what lets the tests check that each one stands alone
        // as a top-level window.
        auto *window = new Window;
        window->show();
        // A window that never appears only draws a warning; it is still returned, so the test
        // fails later at the check that depends on it.
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("window not exposed");
        return window;
    }

    static QPlainTextEdit *textOf(const QWidget *window)
    {
        // Both window kinds must name their text box "Text1", since every test finds it this way.
        return child<QPlainTextEdit>(window, "Text1");
    }
};

void tst_ReadingWindows::cleanup()
{
    deleteTopLevelWindows();
}

void tst_ReadingWindows::opensFreshWindowsAtTheTop_data()
{
    QTest::addColumn<bool>("sampleData");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("firstLine");
    // The sampleData column picks the window type; caption and firstLine are what that window must
    // show when it opens.
    QTest::newRow("Info") << false << "Starting Info - Sorvane Research"
                          << "The Maravel \"static\" program.";
    QTest::newRow("SampleData") << true << "Sample Data - Sorvane Research"
                                << "\t\t90 Day\t10 Year\t";
}

void tst_ReadingWindows::opensFreshWindowsAtTheTop()
{
    QFETCH(bool, sampleData);
    QFETCH(QString, caption);
    QFETCH(QString, firstLine);

    // Two windows per row show that each command opens a new instance and that both start from the
    // same text.
    ReadingWindow *windows[2];
    // The reference to a pointer lets the loop fill the array in place.
    for (auto *&window : windows) {
        window = sampleData ? static_cast<ReadingWindow *>(open<SampleData>())
                            : static_cast<ReadingWindow *>(open<Info>());
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(window->parentWidget() == nullptr);
        QVERIFY(!window->isModal());
        QPlainTextEdit *box = textOf(window);
        const QString text = box->toPlainText();
        // section(..., 0, 0) keeps everything before the first newline, so only the opening line
        // is compared.
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        // Without a scroll range the checks on the scroll value and the cursor position at 0 would
        // pass trivially.
        QVERIFY(box->verticalScrollBar()->maximum() > 0); // more than a screenful
        QCOMPARE(box->textCursor().position(), 0);
    }
    QVERIFY(windows[0] != windows[1]);
    const QString first = textOf(windows[0])->toPlainText();
    QCOMPARE(first, textOf(windows[1])->toPlainText());
    if (sampleData) {
        QCOMPARE(first.count(QLatin1Char('\n')), 404);
        // Made from the record, the table reads as published.
        QFile published(QStringLiteral(":/published/sample_data.txt"));
        QVERIFY(published.open(QIODevice::ReadOnly));
        // The published file may use CRLF line ends, so they are turned into LF before the
        // comparison.
        QCOMPARE(first, QString::fromUtf8(published.readAll())
                            .replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
}

void tst_ReadingWindows::editsStayInTheirWindow()
{
    QPlainTextEdit *first = textOf(open<Info>());
    const QString original = first->toPlainText();
    first->setFocus();
    QTest::keyClicks(first, "my notes ");
    QVERIFY(first->toPlainText().startsWith("my notes "));

    // The second window opens after the first has been edited, so equal text here shows the
    // windows share no document.
    QPlainTextEdit *second = textOf(open<Info>());
    QCOMPARE(second->toPlainText(), original);
}

void tst_ReadingWindows::tabMovesTheFocus_data()
{
    QTest::addColumn<bool>("sampleData");
    QTest::newRow("Starting Info") << false;
    QTest::newRow("Sample Data") << true;
}

void tst_ReadingWindows::tabMovesTheFocus()
{
    QFETCH(bool, sampleData);
    ReadingWindow *window = sampleData ? static_cast<ReadingWindow *>(open<SampleData>())
                                       : static_cast<ReadingWindow *>(open<Info>());
    // Somewhere for the focus to go besides the text.
    auto *next = new QPushButton(QStringLiteral("Next"), window);
    next->show();
    // Key events only reach the focus widget of the active window, so the test waits for
    // activation before sending Tab.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QPlainTextEdit *text = textOf(window);
    const QString original = text->toPlainText();
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());

    QTest::keyClick(text, Qt::Key_Tab);
    QTRY_VERIFY(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(text->hasFocus());
    // Unchanged text shows that Tab moved the focus and put no tab character into the document.
    QCOMPARE(text->toPlainText(), original);

    // Still selectable and editable from the keyboard.
    QVERIFY(!text->isReadOnly());
    // The cursor starts at position 0, so Shift+End selects the whole first line; typing replaces
    // it, e.g. "abc\ndef" becomes "typed\ndef".
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(text->textCursor().hasSelection());
    const QString firstLine = text->textCursor().selectedText();
    QTest::keyClicks(text, "typed");
    QCOMPARE(text->toPlainText(), QStringLiteral("typed") + original.mid(firstLine.size()));
}

void tst_ReadingWindows::showsThePublishersAddress()
{
    QPlainTextEdit *text = textOf(open<Info>());
    QVERIFY(text->toPlainText().contains(QLatin1String(publisher::WebAddress)));
}

void tst_ReadingWindows::alignsTheTableColumns()
{
    // Every field must end before the next tab stop, or its column would shift.
    QPlainTextEdit *text = textOf(open<SampleData>());
    const QFontMetrics metrics = text->fontMetrics();
    const qreal stop = text->tabStopDistance();
    const auto lines = text->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const auto fields = line.split(QLatin1Char('\t'));
        // The last field of a line is skipped because no column follows it.
        for (qsizetype i = 0; i + 1 < fields.size(); ++i)
            QVERIFY2(metrics.horizontalAdvance(fields[i]) < stop, qPrintable(line));
    }
    // And the five columns fit beside the scroll bar.
    QVERIFY(4 * stop + metrics.horizontalAdvance("Maravel") < text->viewport()->width());
}

void tst_ReadingWindows::deletesItselfWhenClosed()
{
    QPointer<SampleData> window = open<SampleData>();
    window->close();
    // QTRY_VERIFY keeps the event loop running, so a deletion that happens only on a later turn of
    // the loop still clears the guarded pointer.
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(tst_ReadingWindows)
#include "tst_readingwindows.moc"
