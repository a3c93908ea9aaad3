#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QToolBar>

class QAbstractButton;

// A list of pictures for a toolbar. Each picture is drawn on one colour that
// stands for "transparent". Pictures are numbered from 1, as the window tables
// number them.
class ImageList : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageList)

public:
    explicit ImageList(const QColor &maskColor, QObject *parent = nullptr);

    void add(const QString &picturePath);
    QIcon icon(int number) const;

private:
    QColor m_maskColor;
    QList<QIcon> m_icons;
};

// A toolbar of buttons known by a key word. The key doubles as the tooltip and
// the accessible name; a press reports the key.
class Toolbar : public QToolBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Toolbar)

public:
    explicit Toolbar(QWidget *parent = nullptr);

    void setImageList(const ImageList *images);
    void addButton(const QString &key, int image);
    QAbstractButton *button(const QString &key) const;
    void Refresh();

signals:
    void ButtonClick(const QString &key);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitButtonsToHeight();
    QAction *action(const QString &key) const;

    const ImageList *m_images = nullptr;
};
