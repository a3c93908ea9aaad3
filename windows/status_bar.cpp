/*
 * Builds a status bar of sunken panels, each at least one inch wide, showing fixed text, the date
 * or the time. A single-shot timer keeps clock panels current. Adding a date or time panel
 * refreshes at once, and that first refresh starts the timer. Each refresh rewrites every clock
 * panel and then re-arms the timer for just past the next minute.
 */
#include "status_bar.h"

#include "regional.h"
#include "twips.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int PanelWidthTwips = 1440; // one inch, the default panel width
constexpr int MillisecondsPerMinute = 60 * 1000;

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent), m_clock(new QTimer(this))
{
    // Neither the date nor a short time changes between minutes, so one tick
    // just after each minute turns keeps both current, midnight included.
    m_clock->setSingleShot(true);
    m_clock->setTimerType(Qt::PreciseTimer);
    connect(m_clock, &QTimer::timeout, this, &StatusBar::refresh);
}

StatusBar::~StatusBar() = default;

void StatusBar::addPanel(PanelStyle style, const QString &text)
{
    auto *label = new QLabel(text, this);
    // Names follow insertion order from panel1, while panelText counts from zero.
    label->setObjectName(QStringLiteral("panel%1").arg(m_panels.size() + 1));
    label->setMinimumWidth(twips::toPixels(PanelWidthTwips));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    addWidget(label); // left-aligned, one after another
    m_panels.append({style, label});
    if (style != PanelStyle::Text)
        refresh();
}

QString StatusBar::panelText(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index].label->text() : QString();
}

void StatusBar::refresh()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const Panel &panel : std::as_const(m_panels)) {
        if (panel.style == PanelStyle::Date)
            panel.label->setText(regional::shortDate(now.date()));
        else if (panel.style == PanelStyle::Time)
            panel.label->setText(regional::shortTime(now.time()));
    }
    scheduleRefresh();
}

void StatusBar::scheduleRefresh()
{
    const QTime now = QTime::currentTime();
    const int intoMinute = now.second() * 1000 + now.msec();
    // At 10:15:42.300, intoMinute is 42300, so the tick comes 17750 ms later, 50 ms past 10:16:00.
    m_clock->start(MillisecondsPerMinute - intoMinute + 50);
}
