#include "coastline_area.h"

#include "resource_paths.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

CoastlineArea::CoastlineArea(QWidget *parent) : CoastlineArea(resource::CoastlineLettered, parent)
{
}

CoastlineArea::CoastlineArea(const QString &picture, QWidget *parent)
    : QMdiArea(parent), m_path(picture)
{
    setObjectName(QStringLiteral("mdiArea"));
    // Qt's nearest role to the desktop's application-workspace colour.
    setBackground(palette().brush(QPalette::Dark));
}

bool CoastlineArea::pictureShown() const
{
    return !m_scaled.isNull() && m_scaled.size() == wantedSize();
}

// In device pixels, or empty while the picture's own size is unknown.
QSize CoastlineArea::wantedSize() const
{
    if (m_pictureSize.isEmpty())
        return {};
    const QSize cover = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding);
    return cover * devicePixelRatioF();
}

void CoastlineArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background());
    if (!pictureShown() && !m_decodeScheduled) {
        // Decoding takes several milliseconds, too long for a paint: the frame
        // first appears in the workspace colour, and after a resize keeps the
        // picture it has, until the decode for the new size is done. A decode
        // that failed is tried again here, at the next paint.
        m_decodeScheduled = true;
        QTimer::singleShot(0, this, &CoastlineArea::decodePicture);
    }
    if (m_scaled.isNull())
        return;
    const QSize wanted = wantedSize();
    if (m_scaled.size() == wanted || wanted.isEmpty())
        painter.drawImage(0, 0, m_scaled);
    else
        painter.drawImage(QRect(QPoint(0, 0), wanted / devicePixelRatioF()), m_scaled);
}

void CoastlineArea::decodePicture()
{
    m_decodeScheduled = false;
    QImageReader reader(m_path);
    if (m_pictureSize.isEmpty())
        m_pictureSize = reader.size();
    const QSize wanted = wantedSize();
    if (wanted.isEmpty() || (!m_scaled.isNull() && m_scaled.size() == wanted))
        return;
    // Decoded straight at the size shown: no full-size copy is kept.
    reader.setScaledSize(wanted);
    QImage scaled = reader.read();
    if (scaled.isNull())
        return;
    m_scaled = std::move(scaled);
    m_scaled.setDevicePixelRatio(devicePixelRatioF());
    viewport()->update();
}
