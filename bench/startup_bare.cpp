// The yardstick: a bare maximised main window with a menu bar and a status bar.

#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char *caption :
         {"&Starting Info", "&Maravel", "&Sample Data", "&Forecast", "&About"})
        window.menuBar()->addAction(QString::fromLatin1(caption));
    window.statusBar()->showMessage(QStringLiteral("Status"));
    new PaintProbe(&window, "painted", true);
    window.showMaximized();
    return QApplication::exec();
}
