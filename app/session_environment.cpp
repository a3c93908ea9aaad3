#include "session_environment.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/stat.h>

namespace {

// The GTK platform theme loads GTK, and GTK puts the process on the
// accessibility bus a second time, through a bridge of its own beside Qt's:
// an application without windows, which a screen reader may take for the
// program. With both bridges, some starts have been seen to leave the
// program out of a screen reader's reach. The program shows no GTK widget;
// GTK's bridge has nothing to offer it.
void keepGtkBridgeOff()
{
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE"))
        qputenv("NO_AT_BRIDGE", "1");
}

bool sessionBusReachable()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat status {};
    const QByteArray socket = runtime + "/bus";
    return ::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// With no session bus, D-Bus clients would launch one of their own, and
// that writes its address under HOME, while the program writes no files. A
// bus launched that way has no screen reader on it either. An address of a
// kind no client knows makes every connection fail at once instead.
void keepBusFromAutolaunching()
{
    if (!sessionBusReachable())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace
#endif

// Windows and its accessibility have neither GTK nor D-Bus.
void session_environment::prepare()
{
#ifdef Q_OS_LINUX
    keepGtkBridgeOff();
    keepBusFromAutolaunching();
#endif
}
