#include "frm_browser.h"

#include "forecast_resources.h"
#include "form.h"
#include "form_font.h"
#include "resource_paths.h"
#include "toolbar.h"
#include "twips.h"
#include "web_browser.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int ClientWidth = 6564;
constexpr int ClientHeight = 5148;
constexpr int ToolbarHeight = 432;
constexpr QRect AddressPanel(0, 432, ClientWidth, 675);
constexpr QRect AddressLabel(45, 60, 3075, 255);
constexpr QRect AddressBox(45, 300, 3795, 288);
constexpr QRect Page(50, 1215, 5393, 3734);
// What the layout leaves free to the right of the address box and the page,
// and under the page.
constexpr int Margin = 100;
// Where the address box settles once loaded: just under its label.
constexpr int AddressBoxLeft = 50;
constexpr int AddressBoxGap = 15;
// The largest page the web engine is given, per side, in pixels: one of
// 32,767 pixels makes it fail an allocation and crash the whole program.
constexpr int MaxPagePixels = 8192;

constexpr int TimerIntervalMs = 5;
constexpr QSize ImageSize(24, 24);
constexpr int EnterKey = 13;
const QColor ImageMaskColor(192, 192, 192);

constexpr QLatin1StringView Working("Working...");
constexpr QLatin1StringView Back("Back");
constexpr QLatin1StringView Forward("Forward");
constexpr QLatin1StringView Stop("Stop");
constexpr QLatin1StringView Refresh("Refresh");
constexpr QLatin1StringView Home("Home");
constexpr QLatin1StringView Search("Search");
// Left to right, each with the image of the same place in the image list.
constexpr QLatin1StringView ButtonKeys[] = {Back, Forward, Stop, Refresh, Home, Search};

} // namespace

frmBrowser::frmBrowser(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(resource::Icon32));
    setFont(formFont(FontFace::SansSerif, 8));

    createImageList();
    brwWebBrowser = new WebBrowser(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser->setGeometry(twips::rect(Page));
    createAddressPanel();
    createToolbar();
    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(TimerIntervalMs);
    setTabChain();

    connect(brwWebBrowser, &WebBrowser::DownloadComplete, this,
            &frmBrowser::brwWebBrowser_DownloadComplete);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
    connect(cboAddress, &QComboBox::activated, this, &frmBrowser::cboAddress_Click);
    connect(tbToolBar, &Toolbar::ButtonClick, this, &frmBrowser::tbToolBar_ButtonClick);

    resize(twips::size(ClientWidth, ClientHeight));
}

void frmBrowser::createImageList()
{
    imlIcons = new ImageList(ImageMaskColor, this);
    imlIcons->setObjectName(QStringLiteral("imlIcons"));
    namespace pictures = forecast::resource;
    for (QLatin1StringView picture :
         {pictures::ToolbarBack, pictures::ToolbarForward, pictures::ToolbarStop,
          pictures::ToolbarRefresh, pictures::ToolbarHome, pictures::ToolbarSearch})
        imlIcons->add(picture);
}

void frmBrowser::createAddressPanel()
{
    using F = frmBrowser;
    const form::Control<frmBrowser> panel[] = {
        {&F::picAddress, {"picAddress", {}, AddressPanel}},
    };
    form::build<frmBrowser>(*this, this, panel);
    // The window's own font; the label's text stands in the middle of its height.
    const Qt::Alignment middle = Qt::AlignLeft | Qt::AlignVCenter;
    const form::Control<frmBrowser> address[] = {
        {&F::lblAddress, {"lblAddress", QStringLiteral("&Address:"), AddressLabel, {}, middle}},
        {&F::cboAddress, {"cboAddress", QStringLiteral("Address"), AddressBox}},
    };
    form::build<frmBrowser>(*this, picAddress, address);

    cboAddress->setEditable(true);
    // Typed addresses are visited, not kept, and without a completer the
    // box cannot pick an entry on Enter and navigate a second time.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setCompleter(nullptr);
    cboAddress->setEditText(QStringLiteral("Combo1"));
    cboAddress->installEventFilter(this);
    lblAddress->setBuddy(cboAddress);
}

void frmBrowser::createToolbar()
{
    tbToolBar = new Toolbar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setAccessibleName(QStringLiteral("Navigation"));
    tbToolBar->setIconSize(ImageSize);
    tbToolBar->setImageList(imlIcons);
    int image = 1;
    for (QLatin1StringView key : ButtonKeys)
        tbToolBar->addButton(key, image++);
}

void frmBrowser::setTabChain()
{
    // The label and the panel take no focus, so the chain runs from the page
    // to the address box and on along the toolbar.
    QWidget *previous = cboAddress;
    setTabOrder(brwWebBrowser, cboAddress);
    for (QLatin1StringView key : ButtonKeys) {
        QWidget *next = tbToolBar->button(key);
        setTabOrder(previous, next);
        previous = next;
    }
}

frmBrowser::~frmBrowser() = default;

QString frmBrowser::StartingAddress() const
{
    return m_startingAddress;
}

void frmBrowser::setStartingAddress(const QString &address)
{
    m_startingAddress = address;
}

void frmBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void frmBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Docked along the top, the toolbar and the address panel span the width.
    tbToolBar->setGeometry(0, 0, width(), twips::toPixels(ToolbarHeight));
    picAddress->setGeometry(0, twips::toPixels(AddressPanel.y()), width(),
                            twips::toPixels(AddressPanel.height()));
    Form_Resize();
}

void frmBrowser::closeEvent(QCloseEvent *event)
{
    timTimer->stop();
    QWidget::closeEvent(event);
}

bool frmBrowser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboAddress && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QString text = key->text();
        cboAddress_KeyPress(enter ? EnterKey : text.isEmpty() ? 0 : text.front().unicode());
    }
    // The key goes on to the box unchanged.
    return QWidget::eventFilter(watched, event);
}

// Runs from the first show, so the window is already on its way to the screen.
// Ignores errors: a navigation that cannot start leaves the timer to put the
// location in the caption.
void frmBrowser::Form_Load()
{
    tbToolBar->Refresh();
    Form_Resize();
    cboAddress->move(twips::toPixels(AddressBoxLeft),
                     twips::toPixels(AddressLabel.y() + AddressLabel.height() + AddressBoxGap));
    if (m_startingAddress.isEmpty())
        return;
    cboAddress->setEditText(m_startingAddress);
    cboAddress->addItem(m_startingAddress);
    timTimer->start();
    brwWebBrowser->Navigate(m_startingAddress);
}

// A window narrower than the margin, or shorter than the address panel and the
// margin (minimised, say), leaves no room: the sizes stop at zero. A huge one
// gets a page no larger than the engine can bear.
void frmBrowser::Form_Resize()
{
    const int clientWidth = twips::fromPixels(width());
    const int clientHeight = twips::fromPixels(height());
    const int innerWidth = std::max(0, clientWidth - Margin);
    const int pageHeight =
        std::max(0, clientHeight - (AddressPanel.y() + AddressPanel.height()) - Margin);
    cboAddress->resize(twips::toPixels(innerWidth), cboAddress->height());
    brwWebBrowser->setWidth(std::min(twips::toPixels(innerWidth), MaxPagePixels));
    brwWebBrowser->setHeight(std::min(twips::toPixels(pageHeight), MaxPagePixels));
}

void frmBrowser::setCaption(const QString &text)
{
    // Qt reads "[*]" in a caption as the modified-marker placeholder; doubled,
    // it shows as written, so a page titled with it keeps its title.
    QString caption = text;
    setWindowTitle(caption.replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

void frmBrowser::brwWebBrowser_DownloadComplete()
{
    setCaption(brwWebBrowser->LocationName());
}

void frmBrowser::timTimer_Timer()
{
    if (!brwWebBrowser->Busy()) {
        timTimer->stop();
        setCaption(brwWebBrowser->LocationName());
    } else {
        setWindowTitle(Working);
    }
}

// An address that cannot be visited is ignored; the timer still ends with the
// current location in the caption.
void frmBrowser::cboAddress_Click()
{
    timTimer->start();
    brwWebBrowser->Navigate(cboAddress->currentText());
}

void frmBrowser::cboAddress_KeyPress(int keyAscii)
{
    if (keyAscii == EnterKey)
        cboAddress_Click();
}

// Ignores errors: Back with no history, say, only runs the timer once round.
void frmBrowser::tbToolBar_ButtonClick(const QString &key)
{
    timTimer->start();
    if (key == Back) {
        brwWebBrowser->GoBack();
    } else if (key == Forward) {
        brwWebBrowser->GoForward();
    } else if (key == Refresh) {
        brwWebBrowser->Refresh();
    } else if (key == Home) {
        brwWebBrowser->GoHome();
    } else if (key == Search) {
        brwWebBrowser->GoSearch();
    } else if (key == Stop) {
        timTimer->stop();
        brwWebBrowser->Stop();
        setCaption(brwWebBrowser->LocationName());
    }
}
