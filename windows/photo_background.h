#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A client area that shows a photograph at the size its declared resolution
// gives, anchored at the top-left and never stretched; the window colour
// fills whatever the photograph does not reach.
class PhotoBackground : public QWidget {
    Q_OBJECT

public:
    explicit PhotoBackground(const QString &picture, QWidget *parent = nullptr);
    ~PhotoBackground() override;

    QPixmap picture() const { return m_picture; }
    QSize pictureSize() const { return m_picture.deviceIndependentSize().toSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_path;
    QPixmap m_picture;
};
