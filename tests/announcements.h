#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// What a window has given screen readers to speak: the text of its
// notification each time it was shown. Without a screen reader the toolkit
// sends assistive tools nothing, so this watches the showing itself.
class Announcements : public QObject {
public:
    explicit Announcements(const QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->parent() == m_window &&
            watched->objectName() == QLatin1String("announcer")) {
            QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(watched);
            if (notification != nullptr && notification->role() == QAccessible::Notification)
                texts << notification->text(QAccessible::Name);
        }
        return false;
    }

private:
    const QWidget *m_window;
};
