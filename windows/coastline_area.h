#pragma once

#include <QImage>
#include <QMdiArea>

// The frame's multiple-document area, showing the lettered coastline over the
// workspace colour. The picture covers the whole area without distortion,
// anchored at the top-left where its lettering is, so whatever is cut off
// lies at the right or the bottom.
class CoastlineArea : public QMdiArea {
    Q_OBJECT

public:
    explicit CoastlineArea(QWidget *parent = nullptr);

    bool pictureShown() const { return !m_scaled.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void decodePicture();

    QSize m_pictureSize;
    QImage m_scaled; // the picture at the size that covers the viewport
    bool m_decodeScheduled = false;
};
