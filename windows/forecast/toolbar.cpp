#include "toolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QBitmap>
#include <QEvent>
#include <QLayout>
#include <QPixmap>

ImageList::ImageList(const QColor &maskColor, QObject *parent)
    : QObject(parent), m_maskColor(maskColor)
{
}

void ImageList::add(const QString &picturePath)
{
    QPixmap picture(picturePath);
    // A picture missing from the resources still leaves a working toolbar, of
    // blank buttons, but not in silence.
    if (picture.isNull())
        qWarning("Toolbar picture %s could not be loaded", qUtf8Printable(picturePath));
    else
        picture.setMask(picture.createMaskFromColor(m_maskColor, Qt::MaskInColor));
    m_icons.append(QIcon(picture));
}

QIcon ImageList::icon(int number) const
{
    return m_icons.value(number - 1);
}

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    fitButtonsToHeight();
    connect(this, &QToolBar::actionTriggered, this,
            [this](QAction *pressed) { emit ButtonClick(pressed->data().toString()); });
}

void Toolbar::setImageList(const ImageList *images)
{
    m_images = images;
}

void Toolbar::addButton(const QString &key, int image)
{
    QAction *added = addAction(m_images ? m_images->icon(image) : QIcon(), key);
    added->setData(key);
    added->setToolTip(key);
    if (QWidget *widget = widgetForAction(added)) {
        widget->setAccessibleName(key);
        // Tool buttons skip the tab chain by default; these stand in for a
        // toolbar that the keyboard can reach.
        widget->setFocusPolicy(Qt::TabFocus);
    }
}

QAbstractButton *Toolbar::button(const QString &key) const
{
    QAction *found = action(key);
    return found ? qobject_cast<QAbstractButton *>(widgetForAction(found)) : nullptr;
}

void Toolbar::Refresh()
{
    update();
}

void Toolbar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        fitButtonsToHeight();
}

// The style's margins round a toolbar; ours is only a few pixels taller than
// its pictures, and with those margins the buttons would shrink them.
void Toolbar::fitButtonsToHeight()
{
    layout()->setContentsMargins(0, 0, 0, 0);
}

QAction *Toolbar::action(const QString &key) const
{
    const QList<QAction *> all = actions();
    for (QAction *candidate : all) {
        if (candidate->data().toString() == key)
            return candidate;
    }
    return nullptr;
}
