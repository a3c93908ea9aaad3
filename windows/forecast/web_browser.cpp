#include "web_browser.h"

#include "publisher.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// Moves within the page (to a fragment, or along history entries the page
// pushed itself) report no load, and the engine may skip a history step
// outright. Well past the few milliseconds a real load takes to be reported,
// short enough not to leave "Working..." hanging.
constexpr int LoadGraceMs = 1000;

} // namespace

WebBrowser::WebBrowser(QWidget *parent)
    : QWidget(parent), m_homeAddress(QString::fromLatin1(publisher::WebAddress))
{
    // A profile built without a storage name keeps cookies, cache and history
    // in memory only.
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(this);
    m_page = new QWebEnginePage(m_profile, m_view);
    m_view->setPage(m_page);
    m_view->setAccessibleName(QStringLiteral("Web page"));
    setAccessibleName(m_view->accessibleName());
    setFocusProxy(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_loadGrace.setSingleShot(true);
    m_loadGrace.setInterval(LoadGraceMs);
    connect(&m_loadGrace, &QTimer::timeout, this, &WebBrowser::stopAwaitingLoad);
    connect(m_page, &QWebEnginePage::loadStarted, this, &WebBrowser::stopAwaitingLoad);
    connect(m_page, &QWebEnginePage::urlChanged, this, &WebBrowser::stopAwaitingLoad);
    // A finish may be reported after the next request has been made, so it
    // does not end the wait for that request.
    connect(m_page, &QWebEnginePage::loadFinished, this, &WebBrowser::DownloadComplete);
}

WebBrowser::~WebBrowser()
{
    // The page must go before its profile, and children die in the order they
    // were made. Nothing it reports on the way out concerns the window.
    disconnect(m_page, nullptr, this, nullptr);
    delete m_view;
}

bool WebBrowser::Navigate(const QString &address)
{
    const QString typed = address.trimmed();
    const QUrl url = QUrl::fromUserInput(typed);
    if (typed.isEmpty() || !url.isValid())
        return false;
    expectLoad();
    m_page->load(url);
    return true;
}

bool WebBrowser::GoBack()
{
    if (!m_page->history()->canGoBack())
        return false;
    expectLoad();
    m_page->history()->back();
    return true;
}

bool WebBrowser::GoForward()
{
    if (!m_page->history()->canGoForward())
        return false;
    expectLoad();
    m_page->history()->forward();
    return true;
}

bool WebBrowser::GoHome()
{
    return Navigate(m_homeAddress);
}

bool WebBrowser::GoSearch()
{
    return Navigate(QString::fromLatin1(SearchAddress));
}

bool WebBrowser::Refresh()
{
    if (m_page->url().isEmpty())
        return false;
    expectLoad();
    m_page->triggerAction(QWebEnginePage::Reload);
    return true;
}

void WebBrowser::Stop()
{
    m_page->triggerAction(QWebEnginePage::Stop);
    stopAwaitingLoad();
}

bool WebBrowser::Busy() const
{
    return m_awaitingLoad || m_page->isLoading();
}

QString WebBrowser::LocationName() const
{
    // The engine already titles an untitled page with its address; the
    // fallback covers the moments before the first page commits.
    const QString title = m_page->title();
    return title.isEmpty() ? m_page->url().toString() : title;
}

void WebBrowser::setWidth(int width)
{
    resize(width, height());
}

void WebBrowser::setHeight(int height)
{
    resize(width(), height);
}

void WebBrowser::setHomeAddress(const QString &address)
{
    m_homeAddress = address;
}

void WebBrowser::expectLoad()
{
    // A page already loading stays so until the new request is done as well.
    if (m_page->isLoading())
        return;
    m_awaitingLoad = true;
    m_loadGrace.start();
}

void WebBrowser::stopAwaitingLoad()
{
    m_awaitingLoad = false;
    m_loadGrace.stop();
}
