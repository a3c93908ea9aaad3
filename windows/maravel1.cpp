#include "maravel1.h"

#include "calculation.h"
#include "coastline_area.h"
#include "default_browser.h"
#include "forecast_loader.h"
#include "form.h"
#include "frame_surface.h"
#include "history.h"
#include "history_data.h"
#include "info.h"
#include "message_box.h"
#include "publisher.h"
#include "sample_data.h"
#include "status_bar.h"
#include "twips.h"
#include "window_setup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QShortcut>
#include <QStyle>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr QSize NormalClientTwips(3744, 2496);
constexpr QRect ForecastNormalTwips(3048, 3336, 6564, 5148);

// The engine refuses to start as root on POSIX systems; on Windows an
// administrator opens the forecast like anyone else.
bool forecastCanStart()
{
#ifdef Q_OS_UNIX
    return forecast::engineCanStart(::geteuid(), QProcessEnvironment::systemEnvironment());
#else
    return true;
#endif
}

} // namespace

Maravel1::Maravel1(QWidget *parent)
    : QMainWindow(parent), m_forecastAddress(QLatin1String(publisher::WebAddress))
{
    setUpWindow(this, QStringLiteral("Maravel1"), QLatin1String(publisher::ProductName));

    mdiArea = new CoastlineArea(this);
    setCentralWidget(mdiArea);

    createMenu();
    // F10 reaches the menu bar, as on GNOME, from anywhere in the frame.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &Maravel1::openMenuBar);

    sbStatusBar = new StatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->addPanel(StatusBar::PanelStyle::Text, QStringLiteral("Status"));
    sbStatusBar->addPanel(StatusBar::PanelStyle::Date);
    sbStatusBar->addPanel(StatusBar::PanelStyle::Time);
    setStatusBar(sbStatusBar);

    // The size the frame takes when the user restores it from maximised.
    const QSize client = twips::size(NormalClientTwips);
    resize(client.width(),
           client.height() + menuBar()->sizeHint().height() + sbStatusBar->sizeHint().height());
    frame_surface::prepare(this);
}

Maravel1::~Maravel1() = default;

void Maravel1::createMenu()
{
    using M = Maravel1;
    const form::Command<Maravel1> commands[] = {
        {&M::Info, "Info", QStringLiteral("&Starting Info"), &M::Info_Click},
        {&M::Calculations, "Calculations", QStringLiteral("&Maravel"), &M::Calculations_Click},
        {&M::sampledata, "sampledata", QStringLiteral("&Sample Data"), &M::sampledata_Click},
        {&M::mnuBrowser, "mnuBrowser", QStringLiteral("&Forecast"), &M::mnuBrowser_Click},
        {&M::About, "About", QStringLiteral("&About"), &M::About_Click},
        {&M::mnuHistory, "mnuHistory", QStringLiteral("&History"), &M::mnuHistory_Click},
    };
    form::addCommands<Maravel1>(*this, menuBar(), commands);
}

void Maravel1::Info_Click()
{
    (new ::Info)->show();
}

void Maravel1::Calculations_Click()
{
    (new Calculation)->show();
}

void Maravel1::sampledata_Click()
{
    (new SampleData)->show();
}

void Maravel1::mnuBrowser_Click()
{
    if constexpr (!forecast::BrowserBuiltIn) {
        forecast::offerDefaultBrowser(this, m_forecastAddress);
        return;
    }
    // Loading the engine where it cannot start would end the program, and
    // every open window with it.
    if (!forecastCanStart()) {
        warn("forecastRefusedBox",
             QStringLiteral("The forecast browser cannot run with administrator rights. Start "
                            "%1 as a normal user to open the forecast.")
                 .arg(QLatin1String(publisher::ProductName)));
        return;
    }
    QString error;
    QWidget *browser = forecast::createWindow(m_forecastAddress, &error);
    if (browser == nullptr) {
        warn("forecastFailedBox",
             QStringLiteral("The forecast browser could not be started.\n") + error);
        return;
    }
    // Before the web view joins the frame, which would otherwise make the
    // frame's native window anew.
    frame_surface::composeWithOpenGL(this);
    QMdiSubWindow *window = mdiArea->addSubWindow(browser);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    const QRect normal = twips::rect(ForecastNormalTwips);
    // The normal geometry, for when the user restores it: the client area
    // given, inside the sub-window's frame and title bar.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    window->setGeometry(normal.adjusted(0, 0, 2 * border, titleBar + border));
    window->showMaximized();
}

void Maravel1::warn(const char *name, const QString &text)
{
    openWindowModalMessage(this, name, QMessageBox::Warning, windowTitle(), text);
}

// About names version 1.02 because the program's own documents name it so,
// and the box says what they say. The executable's version record (1.00)
// is the project's version, which packaging and the installers number
// releases by; the two are set apart on purpose and change separately.
void Maravel1::About_Click()
{
    const QString text =
        QStringLiteral("<p><b>%1</b><br>Version 1.02</p><p>%2</p><p>%3</p><p><small>%4</small></p>")
            .arg(QLatin1String(publisher::ProductName), QLatin1String(publisher::Name),
                 QLatin1String(publisher::Description), QLatin1String(publisher::PhotoCredit));
    openWindowModalMessage(this, "aboutBox", QMessageBox::Information,
                           QStringLiteral("About ") + publisher::ProductName, text,
                           windowIcon().pixmap(32, 32));
}

void Maravel1::mnuHistory_Click()
{
    (new History(builtInHistory()))->show();
}

void Maravel1::openMenuBar()
{
    // The menu bar's own keyboard mode, the one a press and release of Alt
    // starts: the first command is current, arrows move, Escape gives the
    // focus back to where it was. Qt opens it to nothing else. Each event
    // carries the modifiers as they were before it, as a keyboard's do.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &release);
}

void Maravel1::closeEvent(QCloseEvent *event)
{
    // Forecast windows live inside the frame and go with it; index and
    // reading windows are on their own and stay open.
    mdiArea->closeAllSubWindows();
    event->accept();
}
