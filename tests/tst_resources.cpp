// Every picture and document the program names is compiled in, and the index
// window's photograph is drawn at the size its declared resolution gives.

#include "calculation.h"
#include "photo_background.h"
#include "resource_paths.h"
#include "top_level_windows.h"

#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QTest>

class tst_Resources : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { deleteTopLevelWindows(); }

    void everyPathOpens_data();
    void everyPathOpens();
    void photographKeepsItsDeclaredSize();
    void indexWindowsShareOnePhotograph();
};

void tst_Resources::everyPathOpens_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("pictureSize"); // empty for a document
    const QSize photo(1280, 837);
    QTest::newRow("coastline") << QString(resource::Coastline) << photo;
    QTest::newRow("lettered") << QString(resource::CoastlineLettered) << photo;
    QTest::newRow("icon") << QString(resource::Icon32) << QSize(32, 32);
    QTest::newRow("guide") << QString(resource::UserGuide) << QSize();
}

void tst_Resources::everyPathOpens()
{
    QFETCH(QString, path);
    QFETCH(QSize, pictureSize);
    if (pictureSize.isEmpty()) {
        QFile document(path);
        QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY(document.size() > 1000);
    } else {
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), pictureSize);
    }
}

void tst_Resources::photographKeepsItsDeclaredSize()
{
    // 1280 x 837 pixels at 200 dots per inch: 6.4 x 4.185 inches, which is
    // 614 x 402 logical pixels at 96 to the inch.
    QCOMPARE(qRound(QImage(resource::Coastline).dotsPerMeterX() * 0.0254), 200);
    auto *window = new Calculation;
    auto *client = qobject_cast<PhotoBackground *>(window->centralWidget());
    QVERIFY(client);
    QCOMPARE(client->pictureSize(), QSize(614, 402));
}

namespace {

PhotoBackground *photographOf(Calculation *window)
{
    return qobject_cast<PhotoBackground *>(window->centralWidget());
}

} // namespace

void tst_Resources::indexWindowsShareOnePhotograph()
{
    auto *first = new Calculation;
    // The pixmap cache lets go of an idle entry within a minute; windows
    // opened later must still share the picture the open ones show.
    QPixmapCache::clear();
    auto *second = new Calculation;
    QVERIFY(!photographOf(first)->picture().isNull());
    QCOMPARE(photographOf(second)->picture().cacheKey(), photographOf(first)->picture().cacheKey());

    // Once every window has gone, the next one still has its photograph.
    delete first;
    delete second;
    QPixmapCache::clear();
    auto *third = new Calculation;
    QCOMPARE(photographOf(third)->pictureSize(), QSize(614, 402));
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
