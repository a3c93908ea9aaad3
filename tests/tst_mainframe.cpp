// The main frame: its menu commands open fresh windows, forecast windows live
// inside it and close with it, the status bar keeps the date and time, and
// the About message carries the version. A build without the forecast browser
// offers the user's own browser instead.

#include "calculation.h"
#include "coastline_area.h"
#include "index_window_ui.h"
#include "maravel1.h"
#include "publisher.h"
#include "regional.h"
#include "status_bar.h"
#include "top_level_windows.h"
#include "twips.h"
#include "widget_lookup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#ifndef VUVE_NO_FORECAST
#include <QTcpServer>
#include <QTcpSocket>
#endif
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class tst_MainFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

#ifndef VUVE_NO_FORECAST
    void initTestCase();
    void webEngineWaitsForTheFirstForecast();
    void forecastOpensSubWindowsAtThePublishersAddress();
    void forecastAsRootWithTheSandboxOnOnlyExplains();
    void closingTheFrameClosesOnlyForecastWindows();
#else
    void forecastOffersTheDefaultBrowser();
#endif
    void menuHasItsCommandsInOrder();
    void f10OpensTheMenuBar();
    void maravelOpensIndependentIndexWindows();
    void statusBarShowsStatusDateAndTime();
    void aboutShowsTheVersion();
    void messagesWaitOnlyForTheirWindow();
    void photographIsDecodedOncePerSizeOutsidePainting();
    void photographIsRetriedAfterAFailure();

private:
    QAction *command(const char *name) const
    {
        return child<QAction>(m_frame, name);
    }
    CoastlineArea *area() const
    {
        return child<CoastlineArea>(m_frame, "mdiArea");
    }

#ifndef VUVE_NO_FORECAST
    QTcpServer m_server; // answers every request with one small page
#endif
    QPointer<Maravel1> m_frame;
};

#ifndef VUVE_NO_FORECAST
void tst_MainFrame::initTestCase()
{
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                const QByteArray body = "<html><head><title>Forecast</title></head>"
                                        "<body>Today's forecast</body></html>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}
#endif

void tst_MainFrame::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("could not be loaded")));
    m_frame = new Maravel1;
#ifndef VUVE_NO_FORECAST
    // Never the real site: forecast windows go to the test's own server.
    m_frame->setForecastAddress(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
#endif
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void tst_MainFrame::cleanup()
{
    deleteTopLevelWindows();
}

void tst_MainFrame::menuHasItsCommandsInOrder()
{
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Vuvezeruzevave1"));
    QVERIFY(m_frame->isMaximized());
    QStringList captions;
    for (QAction *action : m_frame->menuBar()->actions())
        captions << action->text();
    QCOMPARE(captions, QStringList({"&Starting Info", "&Maravel", "&Sample Data", "&Forecast",
                                    "&About", "&History"}));
    QCOMPARE(Maravel1().forecastAddress(), QLatin1String(publisher::WebAddress));
}

#ifndef VUVE_NO_FORECAST
namespace {

bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

void tst_MainFrame::webEngineWaitsForTheFirstForecast()
{
    // Runs first: the engine, once loaded, stays for the rest of the process.
    command("Calculations")->trigger();
    command("Info")->trigger();
    command("sampledata")->trigger();
    QVERIFY(!webEngineLoaded());
    command("mnuBrowser")->trigger();
    QVERIFY(webEngineLoaded());
}
#else
namespace {

// Takes the place of the user's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

} // namespace

void tst_MainFrame::forecastOffersTheDefaultBrowser()
{
    BrowserStandIn browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "openUrl");
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("http"); });

    // Declined first, then taken up: only the second opens the page.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        command("mnuBrowser")->trigger();
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = m_frame->findChild<QMessageBox *>("forecastElsewhereBox")) != nullptr);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(
            box->text(),
            QStringLiteral("This build of Vuvezeruzevave1 has no built-in browser.\n\nOpen the "
                           "forecast page, www.sorvane.example.com, in your default browser?"));
        QVERIFY(area()->subWindowList().isEmpty());
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
        QTRY_VERIFY(m_frame->findChild<QMessageBox *>("forecastElsewhereBox") == nullptr);
    }
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.sorvane.example.com"))});
}
#endif

void tst_MainFrame::f10OpensTheMenuBar()
{
    QMenuBar *menuBar = m_frame->menuBar();
    // From a window inside the frame, as from anywhere in it.
    auto *inside = new QLineEdit;
    area()->addSubWindow(inside)->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    inside->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), inside);
    QTest::keyClick(inside, Qt::Key_F10);
    QTRY_VERIFY(menuBar->hasFocus());
    QCOMPARE(menuBar->activeAction(), command("Info"));
    // Arrows walk the commands, round the ends.
    QTest::keyClick(menuBar, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), command("Calculations"));
    QTest::keyClick(menuBar, Qt::Key_Left);
    QTest::keyClick(menuBar, Qt::Key_Left);
    QCOMPARE(menuBar->activeAction(), command("mnuHistory"));
    // Escape leaves the menu bar with nothing current, the focus back.
    QTest::keyClick(menuBar, Qt::Key_Escape);
    QCOMPARE(menuBar->activeAction(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), inside);
    QVERIFY(inside->text().isEmpty());
    // Again, and Return runs the current command.
    QSignalSpy about(command("About"), &QAction::triggered);
    QTest::keyClick(inside, Qt::Key_F10);
    QTRY_VERIFY(menuBar->hasFocus());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(menuBar, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), command("About"));
    QTest::keyClick(menuBar, Qt::Key_Return);
    QCOMPARE(about.count(), 1);
}

void tst_MainFrame::maravelOpensIndependentIndexWindows()
{
    for (int i = 0; i < 3; ++i)
        command("Calculations")->trigger();
    const QList<Calculation *> indexes = topLevelWindows<Calculation>(Shown::Visible);
    QCOMPARE(indexes.size(), 3);
    for (Calculation *index : indexes) {
        QVERIFY(index->parentWidget() == nullptr);
        QVERIFY(!index->isModal());
    }
    // Each computes from its own boxes only.
    const IndexWindowUi first(indexes[0]);
    first.X->setText("3.2");
    first.Y->setText("4.75");
    first.Calculations->click();
    QCOMPARE(first.txtCalc->text(), QStringLiteral(" 78"));
    QVERIFY(IndexWindowUi(indexes[1]).txtCalc->text().isEmpty());
}

#ifndef VUVE_NO_FORECAST
void tst_MainFrame::forecastOpensSubWindowsAtThePublishersAddress()
{
    for (int i = 1; i <= 2; ++i) {
        command("mnuBrowser")->trigger();
        QCOMPARE(area()->subWindowList().size(), i);
        // The newest fills the frame; as in any multiple-document frame, the
        // one it covers is restored behind it.
        QVERIFY(area()->activeSubWindow()->isMaximized());
    }
    for (QMdiSubWindow *window : area()->subWindowList()) {
        QWidget *browser = window->widget();
        QCOMPARE(browser->objectName(), QStringLiteral("frmBrowser"));
        QCOMPARE(browser->property("StartingAddress").toString(), m_frame->forecastAddress());
        auto *address = browser->findChild<QComboBox *>("cboAddress");
        QVERIFY(address);
        QCOMPARE(address->currentText(), m_frame->forecastAddress());
        QCOMPARE(address->count(), 1);
        // The module draws its toolbar from its own pictures.
        for (const char *key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
            QAbstractButton *button = nullptr;
            for (QAbstractButton *candidate : browser->findChildren<QAbstractButton *>()) {
                if (candidate->accessibleName() == QLatin1String(key))
                    button = candidate;
            }
            QVERIFY2(button && !button->icon().isNull(), key);
        }
        QTRY_COMPARE_WITH_TIMEOUT(browser->windowTitle(), QStringLiteral("Forecast"), 20000);
    }
    // Restored, a forecast window has its normal place and size in the frame.
    QMdiSubWindow *window = area()->activeSubWindow();
    window->showNormal();
    QCOMPARE(window->pos(), twips::rect(3048, 3336, 0, 0).topLeft());
    QCOMPARE(window->widget()->size(), twips::size(6564, 5148));
}

void tst_MainFrame::forecastAsRootWithTheSandboxOnOnlyExplains()
{
#ifdef Q_OS_UNIX
    const bool root = ::geteuid() == 0;
#else
    const bool root = false; // an administrator meets no refusal there
#endif
    if (!root)
        QSKIP("only a process running as root meets the refusal");
    // The tests turn the sandbox off for the engine's sake; this one takes
    // the user's place, who has not. The engine reads the setting once, as it
    // starts, so whether it already runs here makes no difference.
    const QByteArray sandboxOff = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const auto restore = qScopeGuard([&] { qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandboxOff); });

    command("Calculations")->trigger();
    QPointer<Calculation> index = lastTopLevelWindow<Calculation>();
    QVERIFY(index);
    const IndexWindowUi ui(index);
    ui.X->setText("3.2");

    command("mnuBrowser")->trigger();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = m_frame->findChild<QMessageBox *>("forecastRefusedBox")) != nullptr);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->text(),
             QStringLiteral("The forecast browser cannot run with administrator rights. Start "
                            "Vuvezeruzevave1 as a normal user to open the forecast."));
    QVERIFY(area()->subWindowList().isEmpty());

    // Nothing else is lost: the index window keeps its text and still works.
    QVERIFY(index && index->isVisible());
    ui.Y->setText("4.75");
    ui.Calculations->click();
    QCOMPARE(ui.txtCalc->text(), QStringLiteral(" 78"));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(m_frame->findChild<QMessageBox *>("forecastRefusedBox") == nullptr);
}

void tst_MainFrame::closingTheFrameClosesOnlyForecastWindows()
{
    command("Calculations")->trigger();
    command("mnuBrowser")->trigger();
    QPointer<QWidget> browser = area()->subWindowList().value(0)->widget();
    QPointer<Calculation> index = lastTopLevelWindow<Calculation>();
    QVERIFY(browser && index);

    QVERIFY(m_frame->close());
    QTRY_VERIFY(m_frame.isNull());
    QTRY_VERIFY(browser.isNull());
    QVERIFY(index && index->isVisible());
}
#endif

void tst_MainFrame::statusBarShowsStatusDateAndTime()
{
    auto *bar = child<StatusBar>(m_frame, "sbStatusBar");
    QCOMPARE(bar->panelCount(), 3);
    QCOMPARE(bar->panelText(0), QStringLiteral("Status"));
    // Read around the panels so a minute turning over in between cannot fail the test.
    const QDateTime before = QDateTime::currentDateTime();
    const QString date = bar->panelText(1);
    const QString time = bar->panelText(2);
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(date == regional::shortDate(before.date()) ||
            date == regional::shortDate(after.date()));
    QVERIFY(time == regional::shortTime(before.time()) ||
            time == regional::shortTime(after.time()));
    QVERIFY(time.contains(QLatin1String("AM")) || time.contains(QLatin1String("PM")));
}

void tst_MainFrame::aboutShowsTheVersion()
{
    command("About")->trigger();
    QMessageBox *box = nullptr;
    QTRY_VERIFY((box = m_frame->findChild<QMessageBox *>("aboutBox")) != nullptr);
    QVERIFY(box->text().contains(QLatin1String("Version 1.02")));
    QVERIFY(box->text().contains(QLatin1String(publisher::Name)));
    QVERIFY(box->text().contains(QLatin1String("CC BY-SA 3.0")));
    QVERIFY(box->text().contains(QLatin1String("Peter Schmidt")));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(m_frame->findChild<QMessageBox *>("aboutBox") == nullptr);
}

void tst_MainFrame::messagesWaitOnlyForTheirWindow()
{
    command("Calculations")->trigger();
    Calculation *index = lastTopLevelWindow<Calculation>();
    QVERIFY(index);
    IndexWindowUi(index).Calculations->click(); // no rates: the index window's error message
    command("About")->trigger();

    // Each waits on its own window only, so both are open at once.
    const QList<QPair<QWidget *, const char *>> messages{{m_frame, "aboutBox"},
                                                         {index, "calculationError"}};
    for (const auto &[window, name] : messages) {
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = window->findChild<QMessageBox *>(name)) != nullptr);
        QTRY_VERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QCOMPARE(box->buttons().size(), 1);
        QVERIFY(box->button(QMessageBox::Ok));
    }
}

void tst_MainFrame::photographIsDecodedOncePerSizeOutsidePainting()
{
    // A child of a shown window, so that its resizes and repaints happen at
    // once, with no turn of the event loop between them.
    QWidget window;
    window.resize(600, 400);
    auto *area = new CoastlineArea(&window);
    area->setGeometry(0, 0, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(area->pictureShown());
    const qint64 decoded = area->picture().cacheKey();

    area->viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(area->picture().cacheKey(), decoded);

    // 1280 x 837 covers 400 x 300 at 459 x 300, and 420 x 300 just the same.
    area->resize(420, 300);
    area->viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(area->pictureShown());
    QCOMPARE(area->picture().cacheKey(), decoded);

    // A new size is painted at once, from the picture in hand; the decode
    // for it follows.
    area->resize(500, 300);
    area->viewport()->repaint();
    QCOMPARE(area->picture().cacheKey(), decoded);
    QTRY_VERIFY(area->pictureShown());
    const QSize shown = area->picture().deviceIndependentSize().toSize();
    QCOMPARE(shown.width(), area->viewport()->width());
    QVERIFY(shown.height() >= area->viewport()->height());
}

void tst_MainFrame::photographIsRetriedAfterAFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("coastline.jpg"));
    auto *area = new CoastlineArea(path);
    area->resize(400, 300);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    // Painted, and a decode tried, while the picture is still missing.
    area->viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(!area->pictureShown());

    QVERIFY(QFile::copy(QStringLiteral(":/coastline-lettered.jpg"), path));
    area->viewport()->update();
    QTRY_VERIFY(area->pictureShown());
}

QTEST_MAIN(tst_MainFrame)
#include "tst_mainframe.moc"
