#include "forecast_entry.h"

#include "frm_browser.h"

QWidget *vuvezeruzevave1_forecast_window(const QString &startingAddress)
{
    auto *window = new frmBrowser;
    // Before the first show: the window navigates there as it loads.
    window->setStartingAddress(startingAddress);
    return window;
}
