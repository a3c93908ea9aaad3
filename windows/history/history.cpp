/*
 * Lays out the History window as two tabs: the chart page, with the chart, the month readout and
 * the reading's sentence, and the page on what followed. The chart's cursorMoved signal fills the
 * readout through showMonth; a key press announces it, and a tab change moves the focus and
 * announces the page's sentence. The Edit menu's copy commands, also on the chart's context menu,
 * report through tell in a status label. The constructor's order matters: labels exist before
 * showMonth, the chart and labels before the page layout, every widget before fitToScreen.
 */
#include "history.h"

#include "accessibility.h"
#include "history_chart.h"
#include "regional.h"
#include "twips.h"
#include "what_followed_page.h"
#include "window_setup.h"
#include "wrapped_label.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientTwips(13500, 9000);
constexpr int MarginTwips = 120;
constexpr int SpacingTwips = 90;
// The window manager's frame is not known before the window is shown: room
// for a title bar and borders of a usual size.
constexpr QMargins FrameTwips(120, 600, 120, 120);

// Each side converted on its own.
QMargins toPixels(QMargins twips)
{
    return {twips::toPixels(twips.left()), twips::toPixels(twips.top()),
            twips::toPixels(twips.right()), twips::toPixels(twips.bottom())};
}

// Without a name of its own, a label's accessible name is its text, which
// screen readers then read in full.
QLabel *newLabel(const char *name, QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The page's first widget that Tab would reach.
QWidget *firstFocusable(QWidget *page)
{
    // Walks the circular focus chain from just after the page back round to it, skipping widgets
    // outside the page. A widget qualifies if it takes Tab focus, is visible relative to the page
    // (so a page not yet shown still counts), is enabled and hands its focus to no proxy. Returns
    // null when none does.
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled() &&
            w->focusProxy() == nullptr)
            return w;
    }
    return nullptr;
}

} // namespace

// The record is kept by reference, so it must outlive the window.
History::History(const maravel::MarketHistory &history, std::optional<Reading> reading)
    : m_history(history), m_locale(regional::numberLocale())
{
    setUpWindow(this, QStringLiteral("History"),
                QStringLiteral("Maravel History - Sorvane Research"));

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);
    // The page has no parent until addTab takes it into the tab widget.
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Chart"));
    whatFollowed = new WhatFollowedPage(history, reading);
    tabs->addTab(whatFollowed, QStringLiteral("What followed"));
    chart = new HistoryChart(history, page);
    chart->setReading(reading ? std::optional<int>(reading->score) : std::nullopt);
    // Before showMonth fills lblReadout and before layOutChartPage adds both labels.
    createLabels(reading, page);
    connect(chart, &HistoryChart::cursorMoved, this, &History::showMonth);
    // Announced on every key, even when the cursor was already at an end and did not move.
    connect(chart, &HistoryChart::monthChosenByKey, this,
            [this] { accessibility::announce(this, lblReadout->text()); });
    // cursorMoved fires only on a change, so the starting month is shown here.
    showMonth(chart->cursorMonth());
    layOutChartPage(page);
    createMenu();

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    // No margins, so the tabs reach the window's edges; each page sets its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    lblStatus = newLabel("lblStatus", this);
    const int margin = twips::toPixels(MarginTwips);
    lblStatus->setContentsMargins(margin, 0, margin, margin);
    lblStatus->hide(); // until there is something to tell
    layout->addWidget(lblStatus);
    // After every widget exists, so minimumSizeHint counts the menu, tabs and labels.
    fitToScreen();
    // The chart has the focus first, but is no focus proxy: Tab coming round
    // to the window would land on it even while another page is in front.
    chart->setFocus();
    // Connected last: pageShown reads lblReadout, whatFollowed and the focus, which must all exist
    // first.
    connect(tabs, &QTabWidget::currentChanged, this, &History::pageShown);
}

History::~History() = default;

void History::layOutChartPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    const int margin = twips::toPixels(MarginTwips);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(twips::toPixels(SpacingTwips));
    // Stretch 1: the chart takes all spare height; the labels keep their own.
    layout->addWidget(chart, 1);
    layout->addWidget(lblReadout);
    layout->addWidget(lblReading);
}

void History::createMenu()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuCopyPicture = mnuEdit->addAction(QStringLiteral("Copy picture"));
    mnuCopyPicture->setObjectName(QStringLiteral("mnuCopyPicture"));
    mnuCopyPicture->setShortcut(QKeySequence::Copy);
    connect(mnuCopyPicture, &QAction::triggered, this, &History::copyPicture);
    mnuCopyData = mnuEdit->addAction(QStringLiteral("Copy data"));
    mnuCopyData->setObjectName(QStringLiteral("mnuCopyData"));
    // The data command gets Ctrl+Shift+C, apart from the standard Copy used for the picture.
    mnuCopyData->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(mnuCopyData, &QAction::triggered, this, &History::copyData);
    // The same two commands where the pointer is.
    chart->addAction(mnuCopyPicture);
    chart->addAction(mnuCopyData);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void History::createLabels(const std::optional<Reading> &reading, QWidget *page)
{
    lblReadout = newLabel("lblReadout", page);
    lblReading = newLabel("lblReading", page);
    if (reading) {
        lblReading->setText(historytext::readingSentence(m_history, *reading, m_locale));
    } else {
        lblReading->hide();
    }
}

void History::fitToScreen()
{
    // openingSize bounds the preferred size by the screen's free area less the frame, then grows
    // it to the minimum, so the minimum wins over a small screen.
    const QSize available = screen()->availableGeometry().size();
    resize(
        openingSize(twips::size(ClientTwips), minimumSizeHint(), available, toPixels(FrameTwips)));
}

void History::showMonth(int index)
{
    // at() throws for an index outside the record; the chart clamps its cursor to the record.
    const auto &month = m_history.months().at(static_cast<std::size_t>(index));
    lblReadout->setText(historytext::readout(month, m_locale));
}

void History::pageShown(int index)
{
    // Ctrl+Tab from inside a page goes into the next one; from the tab bar,
    // the focus stays there, as with the arrow keys.
    QWidget *page = tabs->widget(index);
    QWidget *focus = QApplication::focusWidget();
    // True only when the focus is strictly inside the new page.
    const bool onAStop = focus != nullptr && focus != page && page->isAncestorOf(focus);
    // Focus on the tab bar, or already inside the page, stays where it is; otherwise it moves to
    // the page's first Tab stop, if there is one.
    if (focus != tabs->tabBar() && !onAStop) {
        if (QWidget *first = firstFocusable(page))
            first->setFocus(Qt::TabFocusReason);
    }
    // The page's sentence, which the focus does not pass.
    const QString sentence =
        page == whatFollowed ? whatFollowed->spokenSentence() : lblReadout->text();
    if (!sentence.isEmpty())
        accessibility::announce(this, sentence);
}

void History::tell(const QString &text)
{
    lblStatus->setText(text);
    // Once shown, the status line stays, updated by each later command.
    lblStatus->show();
    accessibility::announce(this, text);
}

// The caption gets a rectangle starting one margin below the chart, as wide as the chart less two
// margins and of unbounded height; its wrapped bottom plus a margin gives the image height. For a
// chart of 800 by 400, margin 8 and three lines of 16: top 408, bottom 455, image 800 by 463
// logical, 1600 by 926 pixels at ratio 2.
QImage History::picture() const
{
    // The lines under the chart, wrapped to its width as on screen.
    QStringList lines = {lblReadout->text()};
    if (!lblReading->isHidden())
        lines << lblReading->text();
    const QString caption = lines.join(QLatin1Char('\n'));
    const int margin = twips::toPixels(MarginTwips);
    const QRect textRect(margin, chart->height() + margin, chart->width() - 2 * margin,
                         QWIDGETSIZE_MAX);
    const QRect used = fontMetrics().boundingRect(textRect, Qt::TextWordWrap, caption);
    const QSize size(chart->width(), used.bottom() + margin);
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels; with the ratio set, painting uses logical coordinates.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Filled first, since a new QImage holds no defined pixels.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    // Drawn afresh at the chart's size, not from the widget's cached background.
    chart->paintChart(painter, chart->size());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(textRect, Qt::TextWordWrap, caption);
    return image;
}

void History::copyPicture()
{
    const QImage image = picture();
    QApplication::clipboard()->setImage(image);
    const QSize size = image.size();
    // image.size() is in device pixels, so at ratio 2 the message reports 1600 by 926, not the
    // logical size.
    tell(QStringLiteral("Copied the chart as a picture, %1 by %2 pixels.")
             .arg(m_locale.toString(size.width()), m_locale.toString(size.height())));
}

void History::copyData()
{
    QApplication::clipboard()->setText(historytext::tabSeparated(m_history, m_locale));
    // Cast so that one of QLocale's integer overloads is chosen for the size.
    tell(QStringLiteral("Copied %1 months as tab-separated text.")
             .arg(m_locale.toString(static_cast<qlonglong>(m_history.months().size()))));
}
