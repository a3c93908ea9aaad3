#pragma once

// The one seam between the program and the forecast module. The program loads
// the module at run time and looks this function up by name; the module
// defines it. Both sides compile against this declaration, so a change to the
// signature breaks the build rather than the first forecast window.

#include <QtGlobal>

class QString;
class QWidget;

#ifdef FORECAST_MODULE_BUILD
#define FORECAST_ENTRY Q_DECL_EXPORT
#else
#define FORECAST_ENTRY
#endif

// A new forecast window, not yet shown, that opens startingAddress when it is
// first shown (an empty address opens nothing). It has no parent and deletes
// itself when closed.
extern "C" FORECAST_ENTRY QWidget *vuvezeruzevave1_forecast_window(const QString &startingAddress);

namespace forecast {

using EntryPoint = decltype(&vuvezeruzevave1_forecast_window);
inline constexpr char EntryPointName[] = "vuvezeruzevave1_forecast_window";

} // namespace forecast
