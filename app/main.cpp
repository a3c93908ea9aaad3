// Start-up: the main frame, maximised, and nothing else.

#include "maravel1.h"
#include "publisher.h"
#include "resource_paths.h"
#include "session_environment.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // The program writes no files. Once the forecast browser draws with
    // OpenGL, Qt and Mesa would each keep compiled shaders under the user's
    // cache folder; both are told not to before any context exists. A user
    // who has chosen a Mesa setting keeps it.
    QApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    session_environment::prepare();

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
