#include "accessibility.h"

#include <QAccessibleWidget>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char RoleProperty[] = "accessibleRole";
const QString AnnouncerName = QStringLiteral("announcer");

QAccessibleInterface *withItsRole(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return nullptr;
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

// Takes no room and draws nothing: it exists for assistive tools alone.
QWidget *newAnnouncer(QWidget *window)
{
    auto *announcer = new QWidget(window);
    announcer->setObjectName(AnnouncerName);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setGeometry(0, 0, 0, 0);
    announcer->hide();
    accessibility::setRole(announcer, QAccessible::Notification);
    return announcer;
}

} // namespace

namespace accessibility {

void setRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = (QAccessible::installFactory(withItsRole), true);
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // With a screen reader listening, the toolkit describes each widget as
    // it is made, before it has its role: that description goes, so that
    // the next one comes from withItsRole.
    QAccessibleInterface *early = QAccessible::queryAccessibleInterface(widget);
    if (early != nullptr && early->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

void announce(QWidget *window, const QString &text)
{
    QWidget *announcer = window->findChild<QWidget *>(AnnouncerName, Qt::FindDirectChildrenOnly);
    if (announcer == nullptr)
        announcer = newAnnouncer(window);
    // Showing it again is what makes it news.
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

} // namespace accessibility
