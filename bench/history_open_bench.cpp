// Opening the History window from the main frame's command to its first paint,
// beside an empty QWidget of the same size shown in the same process, each
// opened RUNS times in turn. The first History window also reads and scores
// the compiled-in months, so it is reported on its own.
//   history_open_bench [RUNS]

#include "bench_common.h"
#include "history.h"
#include "history_chart.h"
#include "maravel1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop until the watched widget has painted once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *watched) { watched->installEventFilter(this); }

    void wait()
    {
        QTimer::singleShot(10000, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Done once the paint has been delivered, not while it runs.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop m_loop;
};

History *newestHistory(const QList<QWidget *> &before)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *history = qobject_cast<History *>(w); history && !before.contains(w))
            return history;
    }
    return nullptr;
}

double openHistory(Maravel1 &frame, QSize *size = nullptr)
{
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    QElapsedTimer clock;
    clock.start();
    frame.findChild<QAction *>(QStringLiteral("mnuHistory"))->trigger();
    History *window = newestHistory(before);
    FirstPaint painted(window->findChild<HistoryChart *>(QStringLiteral("chart")));
    painted.wait();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (size != nullptr)
        *size = window->size();
    delete window;
    return ms;
}

double openEmpty(QSize size)
{
    QElapsedTimer clock;
    clock.start();
    auto *window = new QWidget;
    window->resize(size);
    window->show();
    FirstPaint painted(window);
    painted.wait();
    const double ms = clock.nsecsElapsed() / 1e6;
    delete window;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    // The command comes from a frame already on screen, as in the program.
    Maravel1 frame;
    FirstPaint framePainted(&frame);
    frame.show();
    framePainted.wait();

    QSize size;
    const double first = openHistory(frame, &size);
    const double emptyFirst = openEmpty(size);
    std::vector<double> empty, history;
    for (int run = 0; run < runs; ++run) {
        empty.push_back(openEmpty(size));
        history.push_back(openHistory(frame));
    }
    std::printf("window size %dx%d, medians of %d\n", size.width(), size.height(), runs);
    std::printf("empty QWidget, first paint:          %6.2f ms (first one %.2f ms)\n",
                median(empty), emptyFirst);
    std::printf("History, first opening (reads data): %6.2f ms  ratio %.2f\n", first,
                first / median(empty));
    std::printf("History, later openings:             %6.2f ms  ratio %.2f\n", median(history),
                median(history) / median(empty));
}
