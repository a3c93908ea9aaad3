#include "coastline_area.h"

#include "resource_paths.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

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
    const qreal ratio = devicePixelRatioF();
    const QSize cover = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding);
    if (m_scaled.size() != cover * ratio) {
        // Decoded straight at the size shown: the reader scales while it
        // decodes, which is quicker at start-up and keeps no full-size copy.
        QImageReader reader(resource::CoastlineLettered);
        reader.setScaledSize(cover * ratio);
        m_scaled = reader.read();
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawImage(0, 0, m_scaled);
}
