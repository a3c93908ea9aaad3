#pragma once

#include "forecast/forecast_entry.h"

#include <QString>
#include <QStringList>

class QProcessEnvironment;
class QWidget;

// The forecast browser lives in a module of its own, because the web engine
// it carries would otherwise load, and cost time and memory, at every start.
// The module is loaded the first time a forecast window is asked for, from
// beside the program or from its library folder, never from a searched path.
namespace forecast {

// Whether this build carries the forecast browser at all: one without Qt's
// web engine, as on Windows, has none to load.
#ifdef VUVE_NO_FORECAST
inline constexpr bool BrowserBuiltIn = false;
#else
inline constexpr bool BrowserBuiltIn = true;
#endif

// Whether the web engine can start in a process with this effective user and
// environment. It refuses to run as root with its sandbox on and then ends the
// whole process, so the question must be settled before the module loads.
// Turning the sandbox off is the user's decision, never the program's.
bool engineCanStart(uint effectiveUid, const QProcessEnvironment &environment);

// The module's entry point (forecast/forecast_entry.h) from the first of these
// files that provides it, or nullptr with the reason of every failed attempt,
// one to a line, in *error.
EntryPoint resolveEntryPoint(const QStringList &files, QString *error);

// A new forecast window, not yet shown, that opens startingAddress when first
// shown; or nullptr with the reason in *error (always, without the browser).
QWidget *createWindow(const QString &startingAddress, QString *error);

} // namespace forecast
