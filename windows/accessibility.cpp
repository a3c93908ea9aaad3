#include "accessibility.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

// Takes no room and draws nothing: it exists for assistive tools alone.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("announcer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
        // With a screen reader listening, the toolkit describes each widget
        // as it is made, while it is still a plain widget: that description
        // goes, so that the next one comes from notificationFor.
        QAccessibleInterface *early = QAccessible::queryAccessibleInterface(this);
        if (early != nullptr && early->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    }
};

QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcer = dynamic_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

Announcer *announcerOf(const QWidget *window)
{
    return dynamic_cast<Announcer *>(
        window->findChild<QWidget *>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly));
}

} // namespace

namespace accessibility {

void announce(QWidget *window, const QString &text)
{
    static const bool installed = (QAccessible::installFactory(notificationFor), true);
    Q_UNUSED(installed);
    Announcer *announcer = announcerOf(window);
    if (announcer == nullptr)
        announcer = new Announcer(window);
    // Showing it again is what makes it news.
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

QString lastAnnouncement(const QWidget *window)
{
    const Announcer *announcer = announcerOf(window);
    return announcer == nullptr ? QString() : announcer->accessibleName();
}

} // namespace accessibility
