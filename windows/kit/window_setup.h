#pragma once

class QString;
class QWidget;

// What every top-level window of the program shares: its object name, its
// caption (also its accessible name), the application icon, and a life that
// ends when it is closed, since whoever opens it keeps no reference to it.
void setUpWindow(QWidget *window, const QString &name, const QString &caption);
