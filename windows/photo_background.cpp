#include "photo_background.h"

#include "twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int TwipsPerInch = 1440;
constexpr double MetresPerInch = 0.0254;

// Loaded and scaled once; every window of the kind shares the pixmap.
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

} // namespace

PhotoBackground::PhotoBackground(const QString &picture, QWidget *parent)
    : QWidget(parent), m_picture(pictureAtDeclaredSize(picture))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(0, 0, m_picture);
}
