#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

// A part of a window found by its object name, as assistive tools and these
// tests know it: the windows keep their parts to themselves. A part that is
// missing stops the test at once and names what was looked for.
template <typename Part> Part *child(const QObject *window, const char *name)
{
    auto *found = window->findChild<Part *>(QLatin1String(name));
    if (found == nullptr)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()),
               Part::staticMetaObject.className(), name);
    return found;
}
