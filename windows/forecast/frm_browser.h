#pragma once

#include <QString>
#include <QWidget>

class ImageList;
class QComboBox;
class QLabel;
class QTimer;
class Toolbar;
class WebBrowser;

// The forecast browser: an address box, a navigation toolbar and a page area,
// opened on StartingAddress when first shown. The caption reads "Working..."
// while a page loads, then the page's title. Works on its own or as the
// widget of an MDI sub-window.
class frmBrowser : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmBrowser)
    Q_PROPERTY(QString StartingAddress READ StartingAddress WRITE setStartingAddress)

public:
    explicit frmBrowser(QWidget *parent = nullptr);
    ~frmBrowser() override;

    QString StartingAddress() const;
    void setStartingAddress(const QString &address);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Form_Load();
    void Form_Resize();
    void brwWebBrowser_DownloadComplete();
    void timTimer_Timer();
    void cboAddress_Click();
    void cboAddress_KeyPress(int keyAscii);
    void tbToolBar_ButtonClick(const QString &key);

private:
    void createImageList();
    void createAddressPanel();
    void createToolbar();
    void setTabChain();
    void setCaption(const QString &text);

    ImageList *imlIcons = nullptr;
    Toolbar *tbToolBar = nullptr;
    QWidget *picAddress = nullptr;
    QLabel *lblAddress = nullptr;
    QComboBox *cboAddress = nullptr;
    WebBrowser *brwWebBrowser = nullptr;
    QTimer *timTimer = nullptr;

    QString m_startingAddress;
    bool m_loaded = false;
};
