#pragma once

// Shared by the start-up probes: print a line, with the process's peak
// memory, when a watched widget paints for the first time (and, if asked,
// once it has painted with a condition met), then quit after the last one.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#endif

// A figure in kB from this process's status, such as "VmHWM:" or "VmRSS:".
inline long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

inline long peakResidentKilobytes()
{
#ifdef Q_OS_WIN
    // Windows has no /proc: the peak working set is its counterpart.
    PROCESS_MEMORY_COUNTERS counters{};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.PeakWorkingSetSize / 1024);
#else
    return statusKilobytes("VmHWM:");
#endif
}

class PaintProbe : public QObject {
public:
    PaintProbe(QWidget *watched, const char *label, bool last, std::function<bool()> ready = {})
        : QObject(watched), m_label(label), m_last(last), m_ready(std::move(ready))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && (!m_ready || m_ready())) {
            m_seen = true;
            // Report once the paint has been delivered, not while it runs.
            QTimer::singleShot(0, this, [this] {
                std::printf("%s %ld\n", m_label, peakResidentKilobytes());
                std::fflush(stdout);
                if (m_last)
                    QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char *m_label;
    bool m_last;
    std::function<bool()> m_ready;
    bool m_seen = false;
};
