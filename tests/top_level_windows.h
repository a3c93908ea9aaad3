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

enum class Shown { Any, Visible };

// The open top-level windows of one kind; only those on screen when asked.
template <typename Window> QList<Window *> topLevelWindows(Shown shown = Shown::Any)
{
    QList<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w);
            window && (shown == Shown::Any || window->isVisible()))
            windows << window;
    }
    return windows;
}

// The last top-level window of one kind found, or null.
template <typename Window> Window *lastTopLevelWindow()
{
    const QList<Window *> windows = topLevelWindows<Window>();
    return windows.isEmpty() ? nullptr : windows.last();
}
