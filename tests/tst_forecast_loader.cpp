// Before the forecast module loads: whether the web engine can start at all,
// and why the module could not be found.

#include "forecast_loader.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Calls forecast::engineCanStart and forecast::resolveEntryPoint directly with inputs the test
// makes up: a chosen effective user ID and environment, and paths in a temporary directory.
class tst_ForecastLoader : public QObject {
    Q_OBJECT

private slots:
    void engineCanStart_data();
    void engineCanStart();
    void everyFailedAttemptIsReported();
};

// Effective UID 0 is root. There the engine is expected to start only when the sandbox is turned
// off, either by the variable being present or by --no-sandbox standing as a word of its own among
// the engine flags.
void tst_ForecastLoader::engineCanStart_data()
{
    QTest::addColumn<uint>("effectiveUid");
    QTest::addColumn<QStringList>("environment"); // NAME=value entries
    QTest::addColumn<bool>("canStart");

    QTest::newRow("user") << 1000u << QStringList() << true;
    QTest::newRow("user, sandbox off")
        << 1000u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=1"} << true;
    QTest::newRow("root") << 0u << QStringList() << false;
    QTest::newRow("root, sandbox off")
        << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=1"} << true;
    // Set is enough, whatever the value: the engine asks only that.
    QTest::newRow("root, sandbox off with no value")
        << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX="} << true;
    QTest::newRow("root, engine flag")
        << 0u << QStringList{"QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox"} << true;
    // Flags may be separated by tabs as well as spaces, and --no-sandbox need not come first.
    QTest::newRow("root, engine flag among others")
        << 0u << QStringList{"QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu\t--no-sandbox --v=1"}
        << true;
    // A flag that merely begins with --no-sandbox does not count, so the match must be on the
    // whole word.
    QTest::newRow("root, other engine flags")
        << 0u << QStringList{"QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandboxes"} << false;
    // Only the two QTWEBENGINE_ variables are read; the same flag, or a sandbox setting under any
    // other name, changes nothing.
    QTest::newRow("root, flag in another variable")
        << 0u << QStringList{"CHROMIUM_FLAGS=--no-sandbox", "SANDBOX=off"} << false;
}

void tst_ForecastLoader::engineCanStart()
{
    QFETCH(uint, effectiveUid);
    QFETCH(QStringList, environment);
    QFETCH(bool, canStart);

    QProcessEnvironment given;
    // Splits at the first '=' only. "A=b=c" gives name A and value "b=c", and "NAME=" inserts NAME
    // with an empty value, so that variable still counts as set.
    for (const QString &entry : environment)
        given.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QCOMPARE(forecast::engineCanStart(effectiveUid, given), canStart);
}

// The two paths fail for different reasons: one file is absent, the other exists but is not a
// library. Each failure must add its own line, in the order the paths were tried.
void tst_ForecastLoader::everyFailedAttemptIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("libmissing.so"));
    const QString notALibrary = dir.filePath(QStringLiteral("libnotalibrary.so"));
    QFile file(notALibrary);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    QString error;
    // With no path usable the result is null, and error is filled with one line per failed
    // attempt.
    QVERIFY(forecast::resolveEntryPoint({missing, notALibrary}, &error) == nullptr);
    const QStringList lines = error.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    // Each reason names its file as the system writes paths ('\\' on Windows).
    QVERIFY2(lines[0].contains(QDir::toNativeSeparators(missing)), qPrintable(error));
    QVERIFY2(lines[1].contains(QDir::toNativeSeparators(notALibrary)), qPrintable(error));
}

QTEST_MAIN(tst_ForecastLoader)
#include "tst_forecast_loader.moc"
