#pragma once

#include <QString>

class QWidget;

// The forecast browser lives in a module of its own, because the web engine
// it carries would otherwise load, and cost time and memory, at every start.
// The module is loaded the first time a forecast window is asked for, from
// beside the program or from its library folder, never from a searched path.
namespace forecast {

// A new forecast window, or nullptr with the reason in *error.
QWidget *createWindow(QString *error);

} // namespace forecast
