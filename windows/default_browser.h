#pragma once

class QMessageBox;
class QString;
class QWidget;

namespace forecast {

// For a build without the forecast browser: a window-modal question over
// window that offers the forecast page in the user's own browser, which
// opens only once the user agrees. Returns the box, already open.
QMessageBox *offerDefaultBrowser(QWidget *window, const QString &address);

} // namespace forecast
