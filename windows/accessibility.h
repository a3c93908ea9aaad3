#pragma once

class QString;
class QWidget;

namespace accessibility {

// Has a screen reader speak the text now, wherever the focus is: the result
// of a command, or what a key changed in a picture. The text goes to a
// notification that the window shows anew for each message, as desktop
// notifications do, since that is what screen readers speak unasked.
void announce(QWidget *window, const QString &text);

// The window's last message, or an empty text.
QString lastAnnouncement(const QWidget *window);

} // namespace accessibility
