#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// The page area of the forecast window: a web view with its own history and an
// off-the-record profile, so that nothing it fetches reaches the disk. The
// operations that may fail return false and leave the browser as it was.
class WebBrowser : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebBrowser)

public:
    // The one web search page the Search button opens.
    static constexpr char SearchAddress[] = "https://duckduckgo.com/";

    explicit WebBrowser(QWidget *parent = nullptr);
    ~WebBrowser() override;

    bool Navigate(const QString &address);
    bool GoBack();
    bool GoForward();
    bool GoHome();
    bool GoSearch();
    bool Refresh();
    void Stop();

    bool Busy() const;
    QString LocationName() const;

    // Sizes in pixels; a caller works out its layout and clamps it at zero
    // and at a size the engine can bear.
    void setWidth(int width);
    void setHeight(int height);

    // The home page is the publisher's; tests point it at a local server.
    void setHomeAddress(const QString &address);

signals:
    void DownloadComplete();

private:
    void expectLoad();
    void stopAwaitingLoad();

    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
    QWebEnginePage *m_page = nullptr;

    QString m_homeAddress;
    // The engine reports a navigation a few milliseconds after it is asked
    // for; until then the request itself counts as busy.
    bool m_awaitingLoad = false;
    QTimer m_loadGrace;
};
