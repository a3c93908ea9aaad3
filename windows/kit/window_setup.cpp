/*
 * Gives a top-level window its object name, caption, accessible name and application icon, and
 * deletes it when closed.
 */
#include "window_setup.h"

#include "resource_paths.h"

#include <QIcon>
#include <QWidget>

void setUpWindow(QWidget *window, const QString &name, const QString &caption)
{
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setAccessibleName(caption);
    window->setWindowIcon(QIcon(resource::Icon32));
}
