#include "coastline_area.h"

#include "resource_paths.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

CoastlineArea::CoastlineArea(QWidget *parent)
    : QMdiArea(parent), m_pictureSize(QImageReader(resource::CoastlineLettered).size())
{
    setObjectName(QStringLiteral("mdiArea"));
    // Qt's nearest role to the desktop's application-workspace colour.
    setBackground(palette().brush(QPalette::Dark));
}

void CoastlineArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background());
    if (m_pictureSize.isEmpty())
        return;

    const QSize cover = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding);
    if (m_scaled.deviceIndependentSize().toSize() != cover) {
        if (m_scaled.isNull()) {
            // The first time, the frame appears at once in the workspace
            // colour and the photograph follows as soon as it is decoded,
            // a few milliseconds later, instead of holding up start-up.
            if (!m_decodeScheduled) {
                m_decodeScheduled = true;
                QTimer::singleShot(0, this, [this] {
                    decodePicture();
                    viewport()->update();
                });
            }
            return;
        }
        decodePicture();
    }
    painter.drawImage(0, 0, m_scaled);
}

void CoastlineArea::decodePicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize cover = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding);
    // Decoded straight at the size shown: no full-size copy is kept.
    QImageReader reader(resource::CoastlineLettered);
    reader.setScaledSize(cover * ratio);
    m_scaled = reader.read();
    m_scaled.setDevicePixelRatio(ratio);
}
