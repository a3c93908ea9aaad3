// Process start to first paint, and peak memory, for the program beside a
// bare Qt main window: each started RUNS times in turn, medians compared.
//   startup_bench [RUNS]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long kilobytes;
};

bool runOnce(const QString &program, Sample &sample)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    while (process.waitForReadyRead(30000)) {
        const QByteArray line = process.readLine();
        if (line.startsWith("painted ")) {
            sample = {clock.nsecsElapsed() / 1e6, line.mid(8).trimmed().toLong()};
            process.waitForFinished(10000);
            return true;
        }
    }
    process.kill();
    process.waitForFinished();
    return false;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QString programs[] = {QStringLiteral(OURS), QStringLiteral(BARE)};
    std::vector<double> times[2];
    std::vector<long> memory[2];
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < 2; ++i) {
            Sample sample{};
            if (!runOnce(programs[i], sample)) {
                std::fprintf(stderr, "%s did not paint\n", qPrintable(programs[i]));
                return 1;
            }
            times[i].push_back(sample.milliseconds);
            memory[i].push_back(sample.kilobytes);
        }
    }
    const double ourTime = median(times[0]), bareTime = median(times[1]);
    const long ourMemory = median(memory[0]), bareMemory = median(memory[1]);
    std::printf("start to first paint, median of %d: ours %.1f ms, bare %.1f ms, ratio %.2f\n",
                runs, ourTime, bareTime, ourTime / bareTime);
    std::printf("peak memory at first paint:        ours %ld kB, bare %ld kB, ratio %.2f\n",
                ourMemory, bareMemory, double(ourMemory) / double(bareMemory));
}
