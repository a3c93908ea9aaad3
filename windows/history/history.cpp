#include "history.h"

#include "history_chart.h"
#include "resource_paths.h"
#include "twips.h"
#include "what_followed_page.h"
#include "wrapped_label.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientTwips(13500, 9000);
constexpr int MarginTwips = 120;
constexpr int SpacingTwips = 90;
// The window manager's frame is not known before the window is shown: room
// for a title bar and borders of a usual size.
constexpr QMargins FrameTwips(120, 600, 120, 120);

QMargins toPixels(QMargins twips)
{
    return {twips::toPixels(twips.left()), twips::toPixels(twips.top()),
            twips::toPixels(twips.right()), twips::toPixels(twips.bottom())};
}

QLabel *newLabel(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    return label;
}

} // namespace

History::History(const maravel::MarketHistory &history, std::optional<Reading> reading)
    : m_history(history)
{
    setObjectName(QStringLiteral("History"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Maravel History - Sorvane Research"));
    setAccessibleName(windowTitle());
    setWindowIcon(QIcon(resource::Icon32));

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setDocumentMode(true);
    auto *page = new QWidget;
    tabs->addTab(page, QStringLiteral("Chart"));
    whatFollowed = new WhatFollowedPage(history, reading);
    tabs->addTab(whatFollowed, QStringLiteral("What followed"));
    chart = new HistoryChart(history, page);
    chart->setReading(reading ? std::optional<int>(reading->score) : std::nullopt);
    createLabels(reading, page);
    connect(chart, &HistoryChart::cursorMoved, this, &History::showMonth);
    showMonth(chart->cursorMonth());
    layOutChartPage(page);
    createMenu();

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    fitToScreen();
    setFocusProxy(chart);
    chart->setFocus();
}

History::~History() = default;

void History::layOutChartPage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    const int margin = twips::toPixels(MarginTwips);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(twips::toPixels(SpacingTwips));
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
    mnuCopyData->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(mnuCopyData, &QAction::triggered, this, &History::copyData);
    // The same two commands where the pointer is.
    chart->addAction(mnuCopyPicture);
    chart->addAction(mnuCopyData);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void History::createLabels(const std::optional<Reading> &reading, QWidget *page)
{
    lblReadout = newLabel("lblReadout", QStringLiteral("Selected month"), page);
    lblReading = newLabel("lblReading", QStringLiteral("Your reading"), page);
    if (reading) {
        lblReading->setText(historytext::readingSentence(m_history, *reading, m_locale));
        lblReading->setAccessibleDescription(lblReading->text());
    } else {
        lblReading->hide();
    }
}

void History::fitToScreen()
{
    const QSize available = screen()->availableGeometry().size();
    resize(
        openingSize(twips::size(ClientTwips), minimumSizeHint(), available, toPixels(FrameTwips)));
}

void History::showMonth(int index)
{
    const auto &month = m_history.months().at(static_cast<std::size_t>(index));
    const QString text = historytext::readout(month, m_locale);
    lblReadout->setText(text);
    // A label with a name shows assistive tools only the name, so the text
    // goes into the description as well.
    lblReadout->setAccessibleDescription(text);
}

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
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    chart->paintChart(painter, chart->size());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(textRect, Qt::TextWordWrap, caption);
    return image;
}

void History::copyPicture()
{
    QApplication::clipboard()->setImage(picture());
}

void History::copyData()
{
    QApplication::clipboard()->setText(historytext::tabSeparated(m_history, m_locale));
}
