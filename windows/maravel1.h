#pragma once

// The main frame: the application's start window and its menu of everything
// else. Index and reading windows open as independent top-level windows that
// outlive the frame; forecast windows open inside its multiple-document area
// and close with it. No data passes between windows, save that an index
// window hands a new History window its reading (the score it shows, its
// band and the two rates), so the chart can place it.

#include <QMainWindow>
#include <QString>

class CoastlineArea;
class QAction;
class StatusBar;

class Maravel1 : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Maravel1)

public:
    explicit Maravel1(QWidget *parent = nullptr);
    ~Maravel1() override;

    // The page each new forecast window starts at: the publisher's home page.
    QString forecastAddress() const { return m_forecastAddress; }
    void setForecastAddress(const QString &address) { m_forecastAddress = address; }

private slots:
    void Info_Click();
    void Calculations_Click();
    void sampledata_Click();
    void mnuBrowser_Click();
    void About_Click();
    void mnuHistory_Click();
    void openMenuBar();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenu();
    void warn(const char *name, const QString &text);

    // Menu.
    QAction *Info = nullptr;
    QAction *Calculations = nullptr;
    QAction *sampledata = nullptr;
    QAction *mnuBrowser = nullptr;
    QAction *About = nullptr;
    QAction *mnuHistory = nullptr;

    // Widgets.
    CoastlineArea *mdiArea = nullptr;
    StatusBar *sbStatusBar = nullptr;

    QString m_forecastAddress;
};
