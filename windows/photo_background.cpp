#include "photo_background.h"

#include "twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int TwipsPerInch = 1440;
constexpr double MetresPerInch = 0.0254;

QPixmap pictureAtDeclaredSize(const QString &path)
{
    const QString key = QStringLiteral("declared-size:") + path;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image(path);
    const int dpi = qRound(image.dotsPerMeterX() * MetresPerInch);
    if (image.isNull() || dpi <= 0)
        return pixmap;
    const QSize size =
        twips::size(image.width() * TwipsPerInch / dpi, image.height() * TwipsPerInch / dpi);
    // Scaled for the screen's pixels, so a high-DPI screen shows it sharp.
    const qreal ratio = qApp->devicePixelRatio();
    pixmap = QPixmap::fromImage(
        image.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Every open window of a kind shares one decoded photograph. The pixmap cache
// alone would not see to that: idle, it lets go of its entries within a
// minute, and each window opened after that would decode a copy of its own.
struct SharedPicture {
    QPixmap pixmap;
    int users = 0;
};

QHash<QString, SharedPicture> &sharedPictures()
{
    static QHash<QString, SharedPicture> pictures;
    return pictures;
}

} // namespace

PhotoBackground::PhotoBackground(const QString &picture, QWidget *parent)
    : QWidget(parent), m_path(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SharedPicture &shared = sharedPictures()[m_path];
    if (shared.pixmap.isNull())
        shared.pixmap = pictureAtDeclaredSize(m_path);
    ++shared.users;
    m_picture = shared.pixmap;
}

PhotoBackground::~PhotoBackground()
{
    // The last window lets go of it; the pixmap cache may keep it a while.
    auto shared = sharedPictures().find(m_path);
    if (shared != sharedPictures().end() && --shared->users == 0)
        sharedPictures().erase(shared);
}

void PhotoBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(0, 0, m_picture);
}
