#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Deletes every window a test left open. Deleting a window deletes its message
// boxes too, so the list is held through guarded pointers.
inline void deleteTopLevelWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows.append(w);
    for (const QPointer<QWidget> &w : windows) {
        if (w && w->parentWidget() == nullptr)
            delete w;
    }
}
