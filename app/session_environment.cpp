#include "session_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// The GTK platform theme loads GTK, and GTK puts the process on the
// accessibility bus a second time, through a bridge of its own beside Qt's:
// an application without windows, which a screen reader may take for the
// program, and whose start races Qt's, so that some starts leave the program
// out of reach. The program shows no GTK widget; GTK's bridge has nothing
// to offer it.
void keepGtkBridgeOff()
{
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE"))
        qputenv("NO_AT_BRIDGE", "1");
}

} // namespace

void session_environment::prepare()
{
    keepGtkBridgeOff();
}
