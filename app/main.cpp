// Start-up: the main frame, maximised, and nothing else.

#include "maravel1.h"
#include "publisher.h"
#include "resource_paths.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(publisher::ProductName));
    QApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    QApplication::setOrganizationName(QLatin1String(publisher::Name));
    QApplication::setDesktopFileName(QStringLiteral(APP_ID));
    QApplication::setWindowIcon(QIcon(resource::Icon32));

    auto *frame = new Maravel1;
    frame->showMaximized();
    return QApplication::exec();
}
