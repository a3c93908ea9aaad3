// The entry point the main frame looks up after loading this module.

#include "frm_browser.h"

extern "C" Q_DECL_EXPORT QWidget *createForecastWindow()
{
    return new frmBrowser;
}
