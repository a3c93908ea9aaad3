#include "frame_surface.h"

#include <QWidget>

#ifdef VUVE_NO_FORECAST

// No browser, no OpenGL in the frame.
namespace frame_surface {
void prepare(QWidget *)
{
}
bool composeWithOpenGL(QWidget *)
{
    return false;
}
} // namespace frame_surface

#else

#include <QBackingStore>
#include <QGuiApplication>
#include <QWindow>
#include <private/qwidget_p.h>
#include <qpa/qplatformbackingstore.h>

namespace frame_surface {

namespace {

// An X11 window drawn by the raster engine takes OpenGL as it is: its
// visual is the screen's, which GLX draws into. A Wayland window must be
// made for OpenGL (with an EGL window) from the start.
bool surfaceIsFixedAtCreation()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Qt 6.8 keeps an OpenGL set-up for each window a backing store draws into,
// where Qt 6.4 keeps one for the whole store.
QRhi *openGLOf(QPlatformBackingStore *store, QWindow *window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return store->rhi(window);
#else
    Q_UNUSED(window);
    return store->rhi();
#endif
}

void setUpOpenGL(QPlatformBackingStore *store, QWindow *window)
{
    const QPlatformBackingStoreRhiConfig openGL(QPlatformBackingStoreRhiConfig::OpenGL);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    store->createRhi(window, openGL);
#else
    Q_UNUSED(window);
    store->setRhiConfig(openGL);
#endif
}

} // namespace

void prepare(QWidget *frame)
{
    if (!surfaceIsFixedAtCreation())
        return;
    // The frame's QWindow, ahead of its native window, which comes with the
    // first show.
    if (frame->windowHandle() == nullptr)
        QWidgetPrivate::get(frame)->createTLSysExtra();
    if (QWindow *window = frame->windowHandle(); window != nullptr && window->handle() == nullptr)
        window->setSurfaceType(QSurface::OpenGLSurface);
}

bool composeWithOpenGL(QWidget *frame)
{
    QWindow *window = frame->windowHandle();
    QBackingStore *store = frame->backingStore();
    if (window == nullptr || store == nullptr || store->handle() == nullptr)
        return false;
    if (openGLOf(store->handle(), window) != nullptr)
        return true;
    if (window->handle() == nullptr)
        return false;
    if (window->surfaceType() != QSurface::OpenGLSurface && surfaceIsFixedAtCreation())
        return false;
    // What Qt itself would set up, had the frame had a web view when its
    // native window was made.
    const QSurface::SurfaceType before = window->surfaceType();
    window->setSurfaceType(QSurface::OpenGLSurface);
    setUpOpenGL(store->handle(), window);
    if (openGLOf(store->handle(), window) != nullptr)
        return true;
    // No OpenGL here after all: Qt's own way, a new native window, is left.
    window->setSurfaceType(before);
    return false;
}

} // namespace frame_surface

#endif
