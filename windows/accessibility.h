#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace accessibility {

// Gives a widget of the program's own drawing the role screen readers
// present it by, in place of a plain widget's, which says nothing.
void setRole(QWidget *widget, QAccessible::Role role);

// Has a screen reader speak the text now, wherever the focus is: the result
// of a command, or what a key changed in a picture. The text goes to a
// notification that the window shows anew for each message, as desktop
// notifications do, since that is what screen readers speak unasked.
void announce(QWidget *window, const QString &text);

} // namespace accessibility
