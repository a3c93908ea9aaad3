#pragma once

#include <QMessageBox>
#include <QPixmap>

class QString;
class QWidget;

// A message with an OK button, window-modal over the window that gives it:
// that window waits for it, the others go on, and the handler that opens it
// returns at once. The box deletes itself when closed. Its object name lets
// tests find it; a picture, if given, stands in for the icon.
QMessageBox *openWindowModalMessage(QWidget *window, const char *name, QMessageBox::Icon icon,
                                    const QString &title, const QString &text,
                                    const QPixmap &picture = QPixmap());
