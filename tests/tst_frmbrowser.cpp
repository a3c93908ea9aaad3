// The forecast browser window, browsing pages that a server inside the test
// serves on 127.0.0.1. The slow page is held back until the test releases it,
// so "Working..." can be seen for as long as a test needs.

#include "forecast_resources.h"
#include "frm_browser.h"
#include "resource_paths.h"
#include "toolbar.h"
#include "top_level_windows.h"
#include "web_browser.h"
#include "widget_lookup.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Upper bound for waitUntil in milliseconds; once it passes, waitUntil stops polling and reports
// whether the condition holds at that moment.
constexpr int LoadTimeoutMs = 20000;

// A minimal HTTP/1.1 server on the loopback address. It answers fixed pages by path, counts every
// request per path, and keeps requests for /slow unanswered until releaseSlowPage is called.
class PageServer : public QObject {
public:
    PageServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &PageServer::accept);
        // No port is given, so the system picks a free one; address() reads it back. If listening
        // fails, init stops the test through isListening.
        m_server.listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return m_server.isListening(); }

    QString address(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    // Paths never requested give 0.
    int requests(const QByteArray &path) const { return m_requests.value(path); }

    // Answers the slow page's waiting requests; later ones wait again.
    void releaseSlowPage()
    {
        // std::exchange empties m_held before any answer is sent, so a /slow request arriving
        // during this loop is held for the next release. A QPointer is null once its socket was
        // deleted after disconnecting, and such a socket is skipped.
        for (const QPointer<QTcpSocket> &socket : std::exchange(m_held, {})) {
            if (socket)
                answer(socket, "/slow");
        }
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Each socket deletes itself once the browser disconnects, which also nulls any
            // QPointer to it held in m_held.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        // A request may arrive over several readyRead calls, so the bytes so far are kept on the
        // socket as a dynamic property and joined with the new ones.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        // Waits for the blank line that ends the headers; a request body, if any, is never read.
        if (!request.contains("\r\n\r\n"))
            return;
        // In a request line such as "GET /one HTTP/1.1" the second space-separated token is the
        // path, "/one". A line with no space gives an empty path, which then gets a 404.
        const QByteArray path = request.split(' ').value(1);
        // Counted on arrival, held or not, so a test can wait for /slow to reach the server before
        // it releases the page.
        ++m_requests[path];
        if (path == "/slow")
            m_held.append(socket);
        else
            answer(socket, path);
    }

    // Writes a whole response with Content-Length and Connection: close, then disconnects.
    // disconnectFromHost lets pending written data go out before the socket closes.
    static void answer(QTcpSocket *socket, const QByteArray &path)
    {
        static const QHash<QByteArray, QByteArray> titles{{"/one", "Page One"},
                                                          {"/two", "Page Two"},
                                                          {"/three", "Page Three"},
                                                          {"/slow", "Slow Page"},
                                                          {"/marked", "Draft [*] notes"}};
        QByteArray status = "200 OK";
        QByteArray body;
        // "/untitled" gets a page without a title element, so the browser has no title to show.
        // Any other unknown path gets a 404 with an empty body.
        if (titles.contains(path))
            body = "<html><head><title>" + titles[path] + "</title></head><body><p>" +
                   titles[path] + "</p></body></html>";
        else if (path == "/untitled")
            body = "<html><body><p>A page without a title</p></body></html>";
        else
            status = "404 Not Found";
        socket->write("HTTP/1.1 " + status +
                      "\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, int> m_requests;
    QList<QPointer<QTcpSocket>> m_held;
};

// Waits in a running event loop. QTRY_* and QTest::qWaitFor sleep between
// polls, and the engine, whose browser side runs on this thread, then crawls.
bool waitUntil(const std::function<bool()> &done)
{
    // Returns at once when the condition already holds, without starting a nested loop.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    // The deadline starts here, so every call gets the whole LoadTimeoutMs afresh.
    const QDeadlineTimer deadline(LoadTimeoutMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    // A 1 ms interval keeps the loop running events almost continuously, which lets the engine's
    // work on this thread proceed between checks.
    poll.start(1);
    loop.exec();
    // Checks once more, so the result reflects the condition itself rather than which of the two
    // ended the loop.
    return done();
}

// The window's parts, by the names it gives them.
QTimer *timerOf(const frmBrowser *window)
{
    // The four lookups below find the window's parts by object name, so renaming a part in the
    // window breaks every test that uses it.
    return child<QTimer>(window, "timTimer");
}

QComboBox *addressOf(const frmBrowser *window)
{
    return child<QComboBox>(window, "cboAddress");
}

WebBrowser *pageOf(const frmBrowser *window)
{
    return child<WebBrowser>(window, "brwWebBrowser");
}

Toolbar *toolbarOf(const frmBrowser *window)
{
    return child<Toolbar>(window, "tbToolBar");
}

// The timer is the window's busy indicator: once it is off, the caption stays.
bool settlesOn(frmBrowser *window, const QString &caption)
{
    // Both must hold at once. A caption alone could match while a load is still running, because
    // the busy caption gives way only as the load ends.
    return waitUntil(
        [&] { return !timerOf(window)->isActive() && window->windowTitle() == caption; });
}

bool showsWorking(frmBrowser *window)
{
    return waitUntil([&] { return window->windowTitle() == QLatin1String("Working..."); });
}

void click(frmBrowser *window, const char *key)
{
    // The toolbar is asked for the button by its key string; the same key is also the button's
    // tooltip and accessible name.
    QAbstractButton *button = toolbarOf(window)->button(QLatin1String(key));
    QVERIFY2(button, key);
    QTest::mouseClick(button, Qt::LeftButton);
}

void typeAndEnter(frmBrowser *window, const QString &address)
{
    // Clears the box first, so the typed address replaces the current one instead of being
    // appended to it.
    addressOf(window)->lineEdit()->clear();
    QTest::keyClicks(addressOf(window), address);
    // Sent to the box itself, as the keyboard does: its line edit would see
    // the key twice.
    QTest::keyClick(addressOf(window), Qt::Key_Return);
}

} // namespace

// Each test opens its windows against a fresh PageServer and leaves them to cleanup to delete.
class tst_frmBrowser : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Loading
    void loadsTheStartingAddress();
    void startsIdleWithoutAnAddress();
    void showsATitleAsWritten();

    // Address box
    void enterNavigatesWithoutAddingToTheList();
    void choosingFromTheListNavigates();

    // Toolbar
    void backOnTheFirstPageOnlyCyclesTheTimer();
    void backAndForwardWalkTheHistory();
    void stopEndsTheLoad();
    void refreshAndHome();

    // Layout and frame
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
    void hugeWindowGetsABoundedPage_data();
    void hugeWindowGetsABoundedPage();
    void worksInsideAnMdiSubWindow();

    // The module's own pictures
    void everyPictureOpens_data();
    void everyPictureOpens();
    void showsTheProgramsIconWithoutACopy();

private:
    frmBrowser *open(const QString &address);
    frmBrowser *openOn(const char *path, const QString &title);

    std::unique_ptr<PageServer> m_server;
};

void tst_frmBrowser::init()
{
    // A page outliving its profile is the lifetime fault the engine warns of.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Release of profile requested")));
    // A new server per test gives a new port and request counts that start at zero.
    m_server = std::make_unique<PageServer>();
    QVERIFY(m_server->isListening());
}

void tst_frmBrowser::cleanup()
{
    // Windows are deleted before the server, so every page is gone while its server still exists.
    deleteTopLevelWindows();
    m_server.reset();
}

// Shows a top-level window that cleanup later deletes. A window that fails to appear only logs a
// warning, and the assertions that follow report the failure.
frmBrowser *tst_frmBrowser::open(const QString &address)
{
    auto *window = new frmBrowser;
    window->setStartingAddress(address);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("window not exposed");
    return window;
}

// Opens on a page from the test server and waits for its title; a load that never settles only
// logs a warning and the caption seen.
frmBrowser *tst_frmBrowser::openOn(const char *path, const QString &title)
{
    frmBrowser *window = open(m_server->address(path));
    if (!settlesOn(window, title))
        qWarning() << "the first page did not load; caption" << window->windowTitle();
    return window;
}

// The starting address becomes the list's only item and the box's text, and loading starts as soon
// as the window is shown.
void tst_frmBrowser::loadsTheStartingAddress()
{
    const QString address = m_server->address("/slow");
    frmBrowser *window = open(address);
    QComboBox *box = addressOf(window);

    QCOMPARE(box->currentText(), address);
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), address);
    QVERIFY(timerOf(window)->isActive());
    QVERIFY(showsWorking(window));
    // Waits until the request is held before releasing it. Released earlier, m_held would still be
    // empty and the page would wait for good.
    QVERIFY(waitUntil([&] { return m_server->requests("/slow") == 1; }));

    m_server->releaseSlowPage();
    QVERIFY2(settlesOn(window, QStringLiteral("Slow Page")), qPrintable(window->windowTitle()));
    // Finishing the load adds nothing to the list.
    QCOMPARE(box->count(), 1);
}

void tst_frmBrowser::showsATitleAsWritten()
{
    // "[*]" is Qt's placeholder for a modified marker; a page title keeps it.
    frmBrowser *window = open(m_server->address("/marked"));
    // The busy timer stops first, so what is compared next is the final caption and not
    // "Working...".
    QVERIFY(waitUntil([&] { return !timerOf(window)->isActive(); }));
    // Reads the title of the native window, that is, the title the platform shows, not just
    // QWidget's own copy.
    QTRY_COMPARE(window->windowHandle()->title(), QStringLiteral("Draft [*] notes"));
}

void tst_frmBrowser::startsIdleWithoutAnAddress()
{
    // An empty address starts no load, so the timer, the page and the caption all stay idle.
    frmBrowser *window = open(QString());
    QComboBox *box = addressOf(window);
    const QTimer *timer = timerOf(window);

    // With nothing in the list, the box shows "Combo1" as its text.
    QCOMPARE(box->currentText(), QStringLiteral("Combo1"));
    QCOMPARE(box->count(), 0);
    QVERIFY(!timer->isActive());
    // 5 ms is the interval the window sets on its timer even while the timer is stopped.
    QCOMPARE(timer->interval(), 5);
    QVERIFY(!pageOf(window)->Busy());
    QVERIFY(window->windowTitle().isEmpty());

    // Every button shows its picture with the grey background see-through,
    // and names itself by its key.
    for (const char *key : {"Back", "Forward", "Stop", "Refresh", "Home", "Search"}) {
        QAbstractButton *button = toolbarOf(window)->button(QLatin1String(key));
        QVERIFY2(button, key);
        QCOMPARE(button->toolTip(), QLatin1String(key));
        QCOMPARE(button->accessibleName(), QLatin1String(key));
        const QImage picture = button->icon().pixmap(24, 24).toImage();
        QVERIFY2(!picture.isNull(), key);
        // The corner pixel of each picture lies in its background, so an alpha of 0 there shows
        // the grey came out see-through.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        // The toolbar's margins must not squeeze the button below its picture
        // and frame, or the picture is drawn shrunk.
        QVERIFY2(button->height() >= 24 + 2, key);
    }

    // Alt+A, the label's access key, puts the caret in the address box.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus goes to the page first, so it is the Alt+A shortcut, and not focus left over from
    // before, that puts focus in the box.
    pageOf(window)->setFocus();
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(box->hasFocus());
    // The toolbar comes next in the tab order.
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(toolbarOf(window)->button(QStringLiteral("Back"))->hasFocus());
}

void tst_frmBrowser::enterNavigatesWithoutAddingToTheList()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));
    // Records every caption change from this point on, in order.
    QSignalSpy captions(window, &QWidget::windowTitleChanged);

    typeAndEnter(window, m_server->address("/slow"));
    QVERIFY(timerOf(window)->isActive());
    QVERIFY(waitUntil([&] { return m_server->requests("/slow") == 1; }));
    QVERIFY(showsWorking(window));
    m_server->releaseSlowPage();
    QVERIFY2(settlesOn(window, QStringLiteral("Slow Page")), qPrintable(window->windowTitle()));

    // The first caption change after Enter is the busy caption, before the page title replaces it.
    QCOMPARE(captions.first().first().toString(), QStringLiteral("Working..."));
    QCOMPARE(m_server->requests("/slow"), 1);
    QComboBox *box = addressOf(window);
    // A typed address is loaded but not added: the list still holds only the starting address.
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), m_server->address("/one"));
    QCOMPARE(box->currentText(), m_server->address("/slow"));

    // Enter on the listed address is still one navigation, not a choice from
    // the list as well.
    QSignalSpy chosen(box, &QComboBox::activated);
    typeAndEnter(window, m_server->address("/one"));
    QVERIFY2(settlesOn(window, QStringLiteral("Page One")), qPrintable(window->windowTitle()));
    // A choice from the list would fire activated; Enter must not, or the same address would be
    // loaded twice.
    QCOMPARE(chosen.count(), 0);
}

void tst_frmBrowser::choosingFromTheListNavigates()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));
    // After this step the list still holds only /one, which is item 0.
    typeAndEnter(window, m_server->address("/two"));
    QVERIFY(settlesOn(window, QStringLiteral("Page Two")));

    QComboBox *box = addressOf(window);
    box->showPopup();
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    // Selecting the row and pressing Return in the popup chooses it as the keyboard would.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);

    QVERIFY(timerOf(window)->isActive());
    QVERIFY2(settlesOn(window, QStringLiteral("Page One")), qPrintable(window->windowTitle()));
    // /one was requested once on opening and once more because it was chosen from the list.
    QCOMPARE(m_server->requests("/one"), 2);
    QCOMPARE(box->currentText(), m_server->address("/one"));
    // Choosing an address already listed does not add it again.
    QCOMPARE(box->count(), 1);
}

void tst_frmBrowser::backOnTheFirstPageOnlyCyclesTheTimer()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));
    QSignalSpy captions(window, &QWidget::windowTitleChanged);

    // There is no earlier page, yet the timer still starts. The caption never changes (the spy
    // stays empty), and /one is not fetched again.
    click(window, "Back");
    QVERIFY(timerOf(window)->isActive());
    QVERIFY(settlesOn(window, QStringLiteral("Page One")));
    QCOMPARE(captions.count(), 0);
    QCOMPARE(m_server->requests("/one"), 1);
}

void tst_frmBrowser::backAndForwardWalkTheHistory()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));
    typeAndEnter(window, m_server->address("/two"));
    QVERIFY(settlesOn(window, QStringLiteral("Page Two")));
    typeAndEnter(window, m_server->address("/three"));
    QVERIFY(settlesOn(window, QStringLiteral("Page Three")));

    // The last steps run off the ends of the history and change nothing.
    const std::pair<const char *, const char *> steps[] = {
        {"Back", "Page Two"},    {"Back", "Page One"},      {"Back", "Page One"},
        {"Forward", "Page Two"}, {"Forward", "Page Three"}, {"Forward", "Page Three"},
    };
    // Each click must end on the given caption; the third Back and the third Forward stay on the
    // page at that end of the history.
    for (const auto &[key, title] : steps) {
        click(window, key);
        QVERIFY2(settlesOn(window, QLatin1String(title)),
                 qPrintable(QStringLiteral("%1: caption %2").arg(key, window->windowTitle())));
    }
    // Moving through the history never adds to the address list.
    QCOMPARE(addressOf(window)->count(), 1);
}

void tst_frmBrowser::stopEndsTheLoad()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));
    typeAndEnter(window, m_server->address("/slow"));
    QVERIFY(waitUntil([&] { return m_server->requests("/slow") == 1; }));
    QVERIFY(showsWorking(window));

    // Stop takes effect at once: no waiting comes between the click and the checks on the timer,
    // the busy state and the caption.
    click(window, "Stop");
    QVERIFY(!timerOf(window)->isActive());
    QVERIFY(!pageOf(window)->Busy());
    // After Stop, the caption is the name of the page still shown, which is /one.
    QCOMPARE(window->windowTitle(), pageOf(window)->LocationName());
    QCOMPARE(window->windowTitle(), QStringLiteral("Page One"));

    // The abandoned request is answered to no one.
    m_server->releaseSlowPage();
    QVERIFY(settlesOn(window, QStringLiteral("Page One")));
}

void tst_frmBrowser::refreshAndHome()
{
    frmBrowser *window = openOn("/one", QStringLiteral("Page One"));

    click(window, "Refresh");
    QVERIFY(settlesOn(window, QStringLiteral("Page One")));
    // Refresh fetched /one a second time instead of reusing the shown page.
    QCOMPARE(m_server->requests("/one"), 2);

    // An untitled home page is named by its address.
    pageOf(window)->setHomeAddress(m_server->address("/untitled"));
    click(window, "Home");
    QVERIFY(waitUntil([&] { return m_server->requests("/untitled") == 1; }));
    QVERIFY(waitUntil([&] { return !timerOf(window)->isActive(); }));
    const QString location = pageOf(window)->LocationName();
    // Only the host, port and path are checked; the scheme and any other form the location takes
    // are left open.
    QVERIFY2(location.contains(QStringLiteral("127.0.0.1:")) &&
                 location.endsWith(QStringLiteral("/untitled")),
             qPrintable(location));
    QCOMPARE(window->windowTitle(), location);
}

void tst_frmBrowser::layoutFollowsTheWindow_data()
{
    // From the rows: the address box and the page are 7 pixels narrower than the client area, and
    // the page is 80 pixels shorter. Both clamp at 0, e.g. width 6 gives 0 and height 81 gives 1.
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pageHeight");

    // Pixels of 15 twips: 100 twips of margin, 1107 of toolbar and address panel.
    QTest::newRow("normal size") << QSize(438, 343) << 431 << 263;
    QTest::newRow("narrow") << QSize(6, 400) << 0 << 320;
    QTest::newRow("short") << QSize(300, 80) << 293 << 0;
    QTest::newRow("just past both margins") << QSize(8, 81) << 1 << 1;
    QTest::newRow("one pixel") << QSize(1, 1) << 0 << 0;
}

void tst_frmBrowser::layoutFollowsTheWindow()
{
    QFETCH(QSize, client);
    QFETCH(int, width);
    QFETCH(int, pageHeight);

    frmBrowser *window = open(QString());
    // The window opens at 438 by 343, the client size of the "normal size" row.
    QCOMPARE(window->size(), QSize(438, 343));
    window->resize(client);
    QTRY_COMPARE(window->size(), client);

    // The box keeps its place at (3, 22) and its height of 19; only its width follows the window.
    // The page always starts at (3, 81).
    QCOMPARE(addressOf(window)->geometry(), QRect(3, 22, width, 19));
    QCOMPARE(pageOf(window)->geometry(), QRect(3, 81, width, pageHeight));
    // The toolbar takes the top 29 pixels and the address panel the 45 below it, both spanning the
    // full client width.
    QCOMPARE(child<QWidget>(window, "picAddress")->geometry(), QRect(0, 29, client.width(), 45));
    QCOMPARE(toolbarOf(window)->geometry(), QRect(0, 0, client.width(), 29));
}

void tst_frmBrowser::hugeWindowGetsABoundedPage_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("addressWidth");
    QTest::addColumn<QSize>("page");

    // The page is held to 8192 pixels on each side while the address box still follows the window,
    // e.g. 20000 wide gives a 19993-pixel box and an 8192-pixel page.
    QTest::newRow("wide") << QSize(20000, 343) << 19993 << QSize(8192, 263);
    QTest::newRow("high") << QSize(438, 40000) << 431 << QSize(431, 8192);
    QTest::newRow("huge") << QSize(40000, 40000) << 39993 << QSize(8192, 8192);
}

void tst_frmBrowser::hugeWindowGetsABoundedPage()
{
    QFETCH(QSize, client);
    QFETCH(int, addressWidth);
    QFETCH(QSize, page);

    // Laid out without being shown: on screen a window this size would need
    // gigabytes for its own pixels, before the page's.
    auto *window = new frmBrowser;
    const QSize normal = window->size();
    window->resize(client);
    QCOMPARE(window->size(), client);
    // A hidden widget gets its resize event only when it is shown, so the test sends one itself to
    // run the window's layout now.
    QResizeEvent resized(client, normal);
    QCoreApplication::sendEvent(window, &resized);

    QCOMPARE(addressOf(window)->width(), addressWidth);
    QCOMPARE(pageOf(window)->geometry(), QRect(QPoint(3, 81), page));
}

void tst_frmBrowser::worksInsideAnMdiSubWindow()
{
    QMdiArea frame;
    frame.resize(800, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // The window is given no parent here; once addSubWindow is called, the MDI sub-window holds
    // it.
    auto *window = new frmBrowser;
    window->setStartingAddress(m_server->address("/one"));
    QMdiSubWindow *child = frame.addSubWindow(window);
    child->showMaximized();
    QVERIFY2(settlesOn(window, QStringLiteral("Page One")), qPrintable(window->windowTitle()));
    // The page title reaches the sub-window's caption as well, since the sub-window shows the
    // title of the widget inside it.
    QCOMPARE(child->windowTitle(), QStringLiteral("Page One"));
    QVERIFY(pageOf(window)->width() > 0 && pageOf(window)->height() > 0);

    // Closing the sub-window must delete the browser window too; the QPointer turns null once it
    // has.
    QPointer<frmBrowser> guard(window);
    child->close();
    QTRY_VERIFY(guard.isNull());
    QTRY_VERIFY(frame.subWindowList().isEmpty());
}

void tst_frmBrowser::everyPictureOpens_data()
{
    // Each toolbar picture must load from its resource path at its exact 24 by 24 size, so a
    // broken or resized file fails here.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("pictureSize");
    namespace pictures = forecast::resource;
    const QSize tool(24, 24);
    QTest::newRow("back") << QString(pictures::ToolbarBack) << tool;
    QTest::newRow("forward") << QString(pictures::ToolbarForward) << tool;
    QTest::newRow("stop") << QString(pictures::ToolbarStop) << tool;
    QTest::newRow("refresh") << QString(pictures::ToolbarRefresh) << tool;
    QTest::newRow("home") << QString(pictures::ToolbarHome) << tool;
    QTest::newRow("search") << QString(pictures::ToolbarSearch) << tool;
}

void tst_frmBrowser::everyPictureOpens()
{
    QFETCH(QString, path);
    QFETCH(QSize, pictureSize);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), pictureSize);
}

void tst_frmBrowser::showsTheProgramsIconWithoutACopy()
{
    // Built but never shown: only its icon is needed.
    const auto *window = new frmBrowser;
    const QImage shown = window->windowIcon().pixmap(32, 32).toImage();
    const QImage program(resource::Icon32);
    QVERIFY(!program.isNull());
    // Both images are converted to one format first, since the icon's pixmap and the file may load
    // in different formats while holding the same pixels.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             program.convertToFormat(QImage::Format_ARGB32));
    // The icon comes with the kit; of its own the module carries only the
    // toolbar's pictures.
    QCOMPARE(QDir(QStringLiteral(":/forecast")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("toolbar")});
}

QTEST_MAIN(tst_frmBrowser)
#include "tst_frmbrowser.moc"
