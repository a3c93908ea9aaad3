#include "forecast_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QWidget>

// Exported by Qt GUI (versioned Qt_6) but declared only in its private
// headers: the one way to give an application a shared OpenGL context after
// it has started.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace forecast {

#ifndef VUVE_NO_FORECAST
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
#endif

bool engineCanStart(uint effectiveUid, const QProcessEnvironment &environment)
{
    if (effectiveUid != 0)
        return true;
    if (environment.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")))
        return true;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    return environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
        .split(whiteSpace, Qt::SkipEmptyParts)
        .contains(QLatin1String("--no-sandbox"));
}

EntryPoint resolveEntryPoint(const QStringList &files, QString *error)
{
    QStringList reasons;
    for (const QString &file : files) {
        QLibrary module(file);
        if (QFunctionPointer entry = module.resolve(EntryPointName))
            return reinterpret_cast<EntryPoint>(entry);
        reasons << module.errorString();
    }
    if (error != nullptr)
        *error = reasons.join(QLatin1Char('\n'));
    return nullptr;
}

QWidget *createWindow(const QString &startingAddress, QString *error)
{
#ifdef VUVE_NO_FORECAST
    Q_UNUSED(startingAddress)
    if (error != nullptr)
        *error = QStringLiteral("This build has no forecast browser.");
    return nullptr;
#else
    static EntryPoint entry = nullptr;
    if (entry == nullptr) {
        shareOpenGLContexts();
        const QDir programDir(QCoreApplication::applicationDirPath());
        const QString name = QStringLiteral(FORECAST_MODULE_NAME);
        entry = resolveEntryPoint(
            {programDir.filePath(name),
             QDir(programDir.filePath(QStringLiteral(FORECAST_MODULE_INSTALL_DIR))).filePath(name)},
            error);
        if (entry == nullptr)
            return nullptr;
    }
    return entry(startingAddress);
#endif
}

} // namespace forecast
