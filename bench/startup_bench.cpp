// Process start to first paint, and peak memory, for the program beside a
// bare Qt main window: each started RUNS times in turn, medians compared.
// For the program, also the moment its background photograph is on screen.
//   startup_bench [RUNS]
// The probes are found beside it; a Windows build runs the whole under Wine.

#include "bench_common.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Milestone {
    std::vector<double> milliseconds;
    std::vector<long> kilobytes;
};
using Milestones = QMap<QByteArray, Milestone>; // by the probe's label

bool runOnce(const QString &program, Milestones &milestones)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    bool painted = false;
    while (process.waitForReadyRead(30000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
            Milestone &m = milestones[fields.value(0)];
            m.milliseconds.push_back(clock.nsecsElapsed() / 1e6);
            m.kilobytes.push_back(fields.value(1).toLong());
            painted = true;
        }
        if (process.state() == QProcess::NotRunning)
            break;
    }
    process.waitForFinished(10000);
    return painted;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    useOffscreenWithoutDisplay();

    const QDir here(QCoreApplication::applicationDirPath());
    const QString oursProgram = here.filePath(QStringLiteral(OURS));
    const QString bareProgram = here.filePath(QStringLiteral(BARE));
    Milestones ours, bare;
    for (int run = 0; run < runs; ++run) {
        if (!runOnce(oursProgram, ours) || !runOnce(bareProgram, bare)) {
            std::fprintf(stderr, "a probe did not paint\n");
            return 1;
        }
    }
    const Milestone &base = bare["painted"];
    const double bareTime = median(base.milliseconds);
    const long bareMemory = median(base.kilobytes);
    std::printf("bare main window, first paint:   %6.1f ms %8ld kB  (median of %d)\n", bareTime,
                bareMemory, runs);
    for (const char *label : {"painted", "picture"}) {
        const Milestone &m = ours[label];
        if (m.milliseconds.empty())
            continue;
        const double time = median(m.milliseconds);
        const long memory = median(m.kilobytes);
        std::printf("program, %-24s %6.1f ms %8ld kB  ratio %.2f time, %.2f memory\n",
                    label == QByteArray("painted") ? "first paint:" : "photograph shown:", time,
                    memory, time / bareTime, double(memory) / double(bareMemory));
    }
}
