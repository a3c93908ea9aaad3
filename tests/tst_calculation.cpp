// The index window driven as a user would: typing, Calculate, Reset, a
// failing input, a decimal-comma region, dates by LC_TIME and the two menu
// commands.

#include "announcements.h"
#include "assess_rates.h"
#include "calculation.h"
#include "index_window_ui.h"
#include "info.h"
#include "regional.h"
#include "sample_data.h"
#include "top_level_windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {
// Formatted text as a reader sees it: no-break spaces of either width read as spaces.
QString asSeen(QString text)
{
    // U+202F is the narrow no-break space and QChar::Nbsp is U+00A0. Both become ordinary spaces,
    // so expected strings can be written with plain spaces.
    return text.replace(QChar(0x202F), u' ').replace(QChar::Nbsp, u' ');
}
} // namespace

// Each slot runs on a fresh index window built in init() and torn down in cleanup(), so one test's
// typing, locale and message boxes do not carry into the next.
class tst_Calculation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calculates_data();
    void calculates();
    void announcesTheResult();
    void resetKeepsTheDate();
    void failureLeavesTheOutputs_data();
    void failureLeavesTheOutputs();
    void readsTheRegionalFormat();
    void pasteLongerThanALineEditKeeps();
    void followsTheNumericCategory();
    void datesFollowTheTimeCategory();
    void menuOpensFreshReadingWindows();
    void tabOrderFollowsTheForm();

private:
    void enter(const QString &bill, const QString &note);
    // m_window has no parent and is deleted in cleanup() along with the other top-level windows.
    // m_ui is an optional so it can be rebuilt over each new window.
    Calculation *m_window = nullptr;
    std::optional<IndexWindowUi> m_ui;
};

void tst_Calculation::init()
{
    // The C locale is the default so that the dot is the decimal separator and the comma groups
    // thousands, unless a test sets another locale.
    QLocale::setDefault(QLocale::c());
    m_window = new Calculation;
    m_ui.emplace(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Calculation::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // Tests that change the locale rely on this reset. Windows are deleted before m_ui is reset,
    // and m_window is cleared afterwards.
    deleteTopLevelWindows();
    m_ui.reset();
    m_window = nullptr;
}

// Clearing both boxes first makes typed text replace the last entry rather than append to it. X
// takes the bill rate, Y the note rate, and Calculations is the Calculate button.
void tst_Calculation::enter(const QString &bill, const QString &note)
{
    m_ui->X->clear();
    m_ui->Y->clear();
    QTest::keyClicks(m_ui->X, bill);
    QTest::keyClicks(m_ui->Y, note);
    QTest::mouseClick(m_ui->Calculations, Qt::LeftButton);
}

void tst_Calculation::calculates_data()
{
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("note");
    // A score that is not negative is shown with a leading space where a minus sign would go, as
    // in " 78" and " 0".
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("commentary");
    const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), s.size()); };
    QTest::newRow("favourable") << "3.2"
                                << "4.75"
                                << " 78" << text(maravel::FavorableCommentary);
    QTest::newRow("inflationary") << "7.92"
                                  << "7.86"
                                  << "-23" << text(maravel::InflationaryCommentary);
    QTest::newRow("deflationary at zero") << "0.45"
                                          << "1.19"
                                          << " 0" << text(maravel::DeflationaryCommentary);
    // Under the C default the comma is a group separator, so "1,000" reads as 1000 and "1,000.0"
    // as 1000.0.
    QTest::newRow("grouped thousands") << "1,000"
                                       << "1,000.0"
                                       << "-20" << text(maravel::InflationaryCommentary);
}

void tst_Calculation::calculates()
{
    QFETCH(QString, bill);
    QFETCH(QString, note);
    QFETCH(QString, score);
    QFETCH(QString, commentary);

    enter(bill, note);
    QCOMPARE(m_ui->txtCalc->text(), score);
    QCOMPARE(m_ui->Comments->toPlainText(), commentary);
    QCOMPARE(m_ui->X->text(), bill); // inputs stay as typed
    QCOMPARE(m_ui->Y->text(), note);

    // A second Calculate on unchanged inputs gives the same score.
    QTest::mouseClick(m_ui->Calculations, Qt::LeftButton);
    QCOMPARE(m_ui->txtCalc->text(), score);
}

void tst_Calculation::announcesTheResult()
{
    // Spoken where the user is: the commentary box stays out of reach.
    Announcements heard(m_window);
    enter("3.2", "4.75");
    // One Calculate gives one announced text: the score without its leading space, then the full
    // commentary.
    QCOMPARE(heard.texts.size(), 1);
    QCOMPARE(heard.texts.first(),
             QStringLiteral("Maravel value 78. ") + m_ui->Comments->toPlainText());
    QVERIFY(!m_ui->Comments->isEnabled());

    QTest::mouseClick(m_ui->Calculations, Qt::LeftButton);
    QCOMPARE(heard.texts.size(), 2); // the same result is news again

    enter("7.92", "7.86");
    QVERIFY(heard.texts.last().startsWith(QStringLiteral("Maravel value -23. ")));
    // A failing input announces nothing. The count stays at the three successful Calculates while
    // the error box appears.
    enter("", "4.75"); // a failure is the message box's to tell
    QTRY_VERIFY(m_window->findChild<QMessageBox *>("calculationError") != nullptr);
    QCOMPARE(heard.texts.size(), 3);
}

void tst_Calculation::resetKeepsTheDate()
{
    const QString date = m_ui->currentDate->text();
    QVERIFY(!date.isEmpty());
    // The date label already holds today's day of the month, so it is filled when the window is
    // built, before anything is typed.
    QVERIFY(date.contains(QString::number(QDate::currentDate().day())));

    enter("7.92", "7.86");
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral("-23"));
    // Reset empties both inputs and both outputs but leaves the date label as it was.
    QTest::mouseClick(m_ui->Reset, Qt::LeftButton);
    for (const QString &text :
         {m_ui->X->text(), m_ui->Y->text(), m_ui->txtCalc->text(), m_ui->Comments->toPlainText()})
        QVERIFY(text.isEmpty());
    QCOMPARE(m_ui->currentDate->text(), date);
}

void tst_Calculation::failureLeavesTheOutputs_data()
{
    QTest::addColumn<QString>("bill");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("wrongBox"); // where the focus goes after the message
    QTest::newRow("empty bill") << ""
                                << "4.75"
                                << "The 90-day T-bill rate is empty."
                                << "X";
    QTest::newRow("percent sign") << "3.2"
                                  << "4.75%"
                                  << "The 10-year Treasury rate is not a number."
                                  << "Y";
    // With both rates wrong, the empty 10-year rate is the one reported and Y takes the focus,
    // though the bill "abc" is not a number either.
    QTest::newRow("both wrong") << "abc"
                                << ""
                                << "The 10-year Treasury rate is empty."
                                << "Y";
    // The rates are equal and opposite: -4.75 plus 4.75 is zero.
    QTest::newRow("rates cancel") << "-4.75"
                                  << "4.75"
                                  << "cancel each other out"
                                  << "X";
    QTest::newRow("negative rate") << "-3.9"
                                   << "4"
                                   << "not designed for negative interest rates"
                                   << "X";
}

void tst_Calculation::failureLeavesTheOutputs()
{
    QFETCH(QString, bill);
    QFETCH(QString, note);
    QFETCH(QString, message);
    QFETCH(QString, wrongBox);

    // A good result comes first, so there are outputs for the failure to leave alone.
    enter("3.2", "4.75");
    const QString score = m_ui->txtCalc->text();
    const QString comments = m_ui->Comments->toPlainText();

    enter(bill, note);
    QMessageBox *box = nullptr;
    // The message box is found by its object name under the window. It may appear only after the
    // click returns, hence the QTRY waits.
    QTRY_VERIFY((box = m_window->findChild<QMessageBox *>("calculationError")) != nullptr);
    QTRY_VERIFY(box->isVisible());
    QVERIFY2(box->text().contains(message), qPrintable(box->text()));
    QCOMPARE(m_ui->txtCalc->text(), score);
    QCOMPARE(m_ui->Comments->toPlainText(), comments);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // After OK the box is no longer a child of the window, so it is deleted and not only hidden.
    // The focus then moves to the box named in wrongBox.
    QTRY_VERIFY(m_window->findChild<QMessageBox *>("calculationError") == nullptr);
    // The window's focus, which the keyboard has whenever the window is active.
    QTRY_VERIFY(m_window->focusWidget() != nullptr);
    QTRY_COMPARE(m_window->focusWidget()->objectName(), wrongBox);
}

void tst_Calculation::readsTheRegionalFormat()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With German as the default, "3,2" and "4,75" read as 3.2 and 4.75 and give the same 78 as
    // the dotted input under C.
    enter("3,2", "4,75");
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral(" 78"));

    // Under a decimal comma the dot groups thousands: "4.75" is refused, not read as 475.
    enter("3,2", "4.75");
    QTRY_VERIFY(m_window->findChild<QMessageBox *>("calculationError") != nullptr);
    // The refused input leaves the earlier score in place.
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral(" 78"));
}

void tst_Calculation::pasteLongerThanALineEditKeeps()
{
    // Past a line edit's usual 32,767 characters; cut there, the bill would
    // read as 0 and score -461.
    const QString bill = QString(1 << 20, QLatin1Char('0')) + QStringLiteral("3.2");
    const QString note = QStringLiteral("4.75") + QString(40000, QLatin1Char(' '));
    for (auto [box, text] : {std::pair{m_ui->X, bill}, std::pair{m_ui->Y, note}}) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Each box keeps every pasted character.
        QCOMPARE(box->text().size(), text.size());
    }
    QTest::mouseClick(m_ui->Calculations, Qt::LeftButton);
    // The zeros and spaces do not change the reading: the score is the same 78 as for "3.2" and
    // "4.75".
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral(" 78"));
}

// Run with LANG=C.UTF-8 and LC_NUMERIC=de_DE.UTF-8: a C language whose
// numbers follow German rules.
void tst_Calculation::followsTheNumericCategory()
{
    if (!qEnvironmentVariable("LC_NUMERIC").startsWith(QLatin1String("de_DE")))
        QSKIP("needs LC_NUMERIC=de_DE.UTF-8 in the environment");
    // The system locale, built from the environment, has the C language but German number rules
    // through LC_NUMERIC. Asserting the C language shows that the numbers follow that category
    // alone.
    QLocale::setDefault(QLocale::system());
    QCOMPARE(QLocale().language(), QLocale::C);

    enter("3,2", "4,75");
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral(" 78"));
    // Under German rules the dot groups thousands, so "1.000" and "1.000,0" both read as 1000 and
    // give the same -20 as the C-locale grouped-thousands row.
    enter("1.000", "1.000,0");
    QCOMPARE(m_ui->txtCalc->text(), QStringLiteral("-20"));
    QVERIFY(m_window->findChild<QMessageBox *>("calculationError") == nullptr);
}

// Run as every window test is, with no locale at all, dates and times take
// the American forms; run with LANG=C.UTF-8 and LC_TIME=de_DE.UTF-8, the
// German ones, though the language is still C.
void tst_Calculation::datesFollowTheTimeCategory()
{
    QLocale::setDefault(QLocale::system());
    if (QLocale().language() != QLocale::C)
        QSKIP("needs the C language");
    // LC_ALL overrides LC_TIME, so the German forms are expected only when LC_ALL is unset or
    // empty.
    const bool german = qEnvironmentVariableIsEmpty("LC_ALL") &&
                        qEnvironmentVariable("LC_TIME").startsWith(QLatin1String("de_DE"));

    // 9 March 2024 in short form is day first with zero padding in German, and month first without
    // padding in the American form.
    QCOMPARE(regional::shortDate(QDate(2024, 3, 9)), german ? "09.03.24" : "3/9/24");
    // Newer locale data puts a narrow no-break space before "PM"; a reader
    // sees a space either way, so that is what is compared.
    QCOMPARE(asSeen(regional::shortTime(QTime(14, 5))), german ? "14:05" : "2:05 PM");
    // The window's own date, made in init(); a run may cross midnight.
    const QDate today = QDate::currentDate();
    const QString shown = m_ui->currentDate->text();
    QVERIFY2(shown == regional::shortDate(today) || shown == regional::shortDate(today.addDays(-1)),
             qPrintable(shown));
}

void tst_Calculation::menuOpensFreshReadingWindows()
{
    // The count covers visible top-level windows with the given object name, with each bool adding
    // 0 or 1.
    const auto count = [](const char *name) {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->objectName() == QLatin1String(name) && w->isVisible();
        return n;
    };
    for (int i = 1; i <= 2; ++i) {
        m_ui->info->trigger();
        m_ui->sampledata->trigger();
        // After round i there are i windows of each kind, so every trigger opens a new window
        // instead of raising the one already open.
        QCOMPARE(count("Info"), i);
        QCOMPARE(count("SampleData"), i);
    }
    for (ReadingWindow *w : topLevelWindows<ReadingWindow>()) {
        // Each reading window has no parent and is not modal, so it does not block the index
        // window.
        QVERIFY(w->parentWidget() == nullptr);
        QVERIFY(!w->isModal());
    }
}

void tst_Calculation::tabOrderFollowsTheForm()
{
    // Tab moves focus only within the active window, so the window is activated and waited for
    // first.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_ui->X->setFocus();
    // The order runs bill, note, Calculate, score, Reset, then wraps round to the bill.
    QWidget *expected[] = {m_ui->Y, m_ui->Calculations, m_ui->txtCalc, m_ui->Reset, m_ui->X};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// QTEST_MAIN supplies main(), creating the QApplication the widgets need and running each private
// slot between init() and cleanup().
QTEST_MAIN(tst_Calculation)
#include "tst_calculation.moc"
