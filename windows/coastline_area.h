#pragma once

#include <QImage>
#include <QMdiArea>
#include <QString>

// The frame's multiple-document area, showing the lettered coastline over the
// workspace colour. The picture covers the whole area without distortion,
// anchored at the top-left where its lettering is, so whatever is cut off
// lies at the right or the bottom.
class CoastlineArea : public QMdiArea {
    Q_OBJECT

public:
    explicit CoastlineArea(QWidget *parent = nullptr);
    // Showing another picture: tests use one that is missing, then appears.
    explicit CoastlineArea(const QString &picture, QWidget *parent = nullptr);

    // Whether the picture on show has been decoded for the area's size.
    bool pictureShown() const;
    QImage picture() const { return m_scaled; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize wantedSize() const;
    void decodePicture();

    QString m_path;
    QSize m_pictureSize; // read from the file's header, once that succeeds
    QImage m_scaled;     // the picture at the size that covers the viewport
    bool m_decodeScheduled = false;
};
