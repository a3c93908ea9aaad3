// Start-up cost of the forecast window against a bare web view: the time from
// creating the window to the first page's title in its caption, and the peak
// memory, for a page served on 127.0.0.1 by the benchmark itself.
//
//   browser_startup_bench [runs]    runs both cases in fresh processes, prints medians
//   browser_startup_bench ours      one run of the forecast window
//   browser_startup_bench bare      one run of a bare QWebEngineView
//
// Each run needs a process of its own: the web engine starts once per process,
// and peak memory is only meaningful per process. Set QT_QPA_PLATFORM and, when
// running as root, QTWEBENGINE_DISABLE_SANDBOX=1 in the environment.

#include "bench_common.h"
#include "frm_browser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr char PageTitle[] = "Daily Forecast";
constexpr int RunTimeoutMs = 60000;

const QByteArray Page = QByteArray("<!DOCTYPE html><html><head><title>") + PageTitle +
                        "</title></head><body><h1>" + PageTitle +
                        "</h1><p>The yield curve is favourable below its peak.</p></body></html>";

void serve(QTcpServer &server)
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: "
                              "close\r\nContent-Length: " +
                              QByteArray::number(Page.size()) + "\r\n\r\n" + Page);
                socket->disconnectFromHost();
            });
        }
    });
    server.listen(QHostAddress::LocalHost);
}

qint64 statusKilobytes(const QString &statusFile, const QByteArray &field)
{
    QFile file(statusFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The engine renders in helper processes; their peaks are counted beside ours.
qint64 descendantsPeakKilobytes(qint64 root)
{
    std::vector<std::pair<qint64, qint64>> parentOf; // (pid, parent pid)
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid)
            parentOf.emplace_back(
                pid, statusKilobytes(QStringLiteral("/proc/%1/status").arg(pid), "PPid"));
    }
    qint64 total = 0;
    std::vector<qint64> pending{root};
    while (!pending.empty()) {
        const qint64 parent = pending.back();
        pending.pop_back();
        for (const auto &[pid, ppid] : parentOf) {
            if (ppid == parent) {
                total += statusKilobytes(QStringLiteral("/proc/%1/status").arg(pid), "VmHWM");
                pending.push_back(pid);
            }
        }
    }
    return total;
}

int runOnce(int argc, char **argv, bool ours)
{
    QApplication app(argc, argv);
    QTcpServer server;
    serve(server);
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());

    qint64 elapsedMs = -1;
    QElapsedTimer clock;
    // Quitting closes the windows, and ours deletes itself when closed.
    QPointer<QWidget> window;
    const auto finishWhenTitled = [&](const QString &caption) {
        if (elapsedMs < 0 && caption == QLatin1String(PageTitle)) {
            elapsedMs = clock.elapsed();
            QMetaObject::invokeMethod(&app, &QApplication::quit, Qt::QueuedConnection);
        }
    };

    clock.start();
    if (ours) {
        auto *browser = new frmBrowser;
        browser->setStartingAddress(address);
        window = browser;
    } else {
        // The least a browser window does to follow its page in the caption.
        auto *view = new QWebEngineView;
        QObject::connect(view, &QWebEngineView::loadFinished, view,
                         [view] { view->setWindowTitle(view->title()); });
        view->load(QUrl(address));
        window = view;
    }
    QObject::connect(window, &QWidget::windowTitleChanged, window, finishWhenTitled);
    window->show();

    QTimer::singleShot(RunTimeoutMs, &app, &QApplication::quit);
    app.exec();
    const qint64 mainPeak = statusKilobytes(QStringLiteral("/proc/self/status"), "VmHWM");
    const qint64 helpersPeak = descendantsPeakKilobytes(QCoreApplication::applicationPid());
    delete window;
    if (elapsedMs < 0) {
        std::fprintf(stderr, "no title within %d ms\n", RunTimeoutMs);
        return 1;
    }
    std::printf("ms=%lld main_kb=%lld helpers_kb=%lld\n", static_cast<long long>(elapsedMs),
                static_cast<long long>(mainPeak), static_cast<long long>(helpersPeak));
    return 0;
}

struct Figures {
    std::vector<double> ms, mainMb, totalMb;
};

bool measure(const QString &program, const QString &which, Figures &into)
{
    QProcess run;
    run.start(program, {which});
    if (!run.waitForFinished(RunTimeoutMs + 10000) || run.exitCode() != 0) {
        std::fprintf(stderr, "%s run failed:\n%s\n", qPrintable(which),
                     run.readAllStandardError().constData());
        return false;
    }
    static const QRegularExpression line(
        QStringLiteral("ms=(\\d+) main_kb=(\\d+) helpers_kb=(\\d+)"));
    const QRegularExpressionMatch match =
        line.match(QString::fromLatin1(run.readAllStandardOutput()));
    if (!match.hasMatch())
        return false;
    const double mainMb = match.captured(2).toDouble() / 1024;
    into.ms.push_back(match.captured(1).toDouble());
    into.mainMb.push_back(mainMb);
    into.totalMb.push_back(mainMb + match.captured(3).toDouble() / 1024);
    return true;
}

int compare(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    Figures ours, bare, warmUp;
    // One unrecorded pair first, so that neither case pays for a cold disk cache.
    if (!measure(self, QStringLiteral("bare"), warmUp) ||
        !measure(self, QStringLiteral("ours"), warmUp))
        return 1;
    for (int i = 0; i < runs; ++i) {
        const bool oursFirst = i % 2;
        if (!measure(self, oursFirst ? QStringLiteral("ours") : QStringLiteral("bare"),
                     oursFirst ? ours : bare) ||
            !measure(self, oursFirst ? QStringLiteral("bare") : QStringLiteral("ours"),
                     oursFirst ? bare : ours))
            return 1;
    }
    QTextStream out(stdout);
    out << "Medians of " << runs << " runs each, one process per run\n";
    out << qSetFieldWidth(28) << Qt::left << "" << qSetFieldWidth(12) << Qt::right << "bare"
        << "ours"
        << "ours/bare" << qSetFieldWidth(0) << '\n';
    const auto row = [&](const char *name, const std::vector<double> &b,
                         const std::vector<double> &o) {
        out << qSetFieldWidth(28) << Qt::left << name << qSetFieldWidth(12) << Qt::right
            << qSetRealNumberPrecision(1) << Qt::fixed << median(b) << median(o)
            << qSetRealNumberPrecision(3) << median(o) / median(b) << qSetFieldWidth(0) << '\n';
    };
    row("time to titled caption, ms", bare.ms, ours.ms);
    row("main process peak, MiB", bare.mainMb, ours.mainMb);
    row("with helper processes, MiB", bare.totalMb, ours.totalMb);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "ours" || mode == "bare")
        return runOnce(argc, argv, mode == "ours");
    return compare(argc, argv);
}
