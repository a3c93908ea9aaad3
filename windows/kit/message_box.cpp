/*
 * Opens a window-modal message box with an OK button over the given window, and returns at once
 * without waiting for an answer.
 */
#include "message_box.h"

QMessageBox *openWindowModalMessage(QWidget *window, const char *name, QMessageBox::Icon icon,
                                    const QString &title, const QString &text,
                                    const QPixmap &picture)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, window);
    box->setObjectName(QLatin1String(name));
    if (!picture.isNull())
        box->setIconPixmap(picture);
    // The box deletes itself when closed, so the returned pointer must not be kept past that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
