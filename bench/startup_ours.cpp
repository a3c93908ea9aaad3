// The program's own start-up (as in app/main.cpp), stopped once the
// frame has painted with its photograph.

#include "coastline_area.h"
#include "first_paint.h"
#include "maravel1.h"
#include "publisher.h"
#include "resource_paths.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(publisher::ProductName));
    QApplication::setWindowIcon(QIcon(resource::Icon32));
    auto *frame = new Maravel1;
    new PaintProbe(frame, "painted", false);
    auto *area = frame->findChild<CoastlineArea *>(QStringLiteral("mdiArea"));
    new PaintProbe(area->viewport(), "picture", true, [area] { return area->pictureShown(); });
    frame->showMaximized();
    return QApplication::exec();
}
