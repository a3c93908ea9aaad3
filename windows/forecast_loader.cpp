#include "forecast_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

// Exported by Qt GUI (versioned Qt_6) but declared only in its private
// headers: the one way to give an application a shared OpenGL context after
// it has started.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace forecast {

namespace {

// The web engine renders through the application's shared OpenGL context.
// Asking for it before the application starts (Qt::AA_ShareOpenGLContexts)
// would set up OpenGL at every start, which on a software-rendered desktop
// costs more than the rest of start-up together; this makes it only now.
void shareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext() == nullptr) {
        // Kept even when it cannot be created, as Qt itself does: the engine
        // then sees an invalid context and draws in software, where no
        // context at all would crash it.
        auto *context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
    }
}

} // namespace

QWidget *createWindow(QString *error)
{
    using Factory = QWidget *(*)();
    static Factory factory = nullptr;
    if (factory == nullptr) {
        shareOpenGLContexts();
        const QDir programDir(QCoreApplication::applicationDirPath());
        QString reason;
        for (const QString &dir :
             {programDir.path(),
              programDir.filePath(QStringLiteral(FORECAST_MODULE_INSTALL_DIR))}) {
            QLibrary module(QDir(dir).filePath(QStringLiteral(FORECAST_MODULE_NAME)));
            factory = reinterpret_cast<Factory>(module.resolve("createForecastWindow"));
            if (factory != nullptr)
                break;
            reason = module.errorString();
        }
        if (factory == nullptr) {
            if (error != nullptr)
                *error = reason;
            return nullptr;
        }
    }
    return factory();
}

} // namespace forecast
